"""The shop's offers, from lists by client case."""

from ..book import Book
from ..source import Map

HOUR = 3_600_000
REFILL_HOURS = {"daily": 24, "weekly": 7 * 24}
PASS = "calendar_pass"


def expand(source: Map, book: Book) -> None:
    for client_case, offers in source.items():
        for index, offer in enumerate(offers):
            product = {
                "studioName": offer["name"],
                "costDetails": _price(offer, book),
                "rewards": [{"type": "calendarPass"} if text == PASS else book.reward(text, offer.place)
                            for text in offer["gives"]],
                "purchaseCount": _stock(offer),
                "clientFields": _looks(offer, book) | {"clientCase": client_case,
                                                       "productSortingNumber": len(offers) - index},
            }
            schedule = {key: offer[key] for key in ("level", "hours", "everyDays", "firstDay") if key in offer}
            book.add("ShopOffers", {"productID": offer["id"], "product": product} | schedule, offer.place)


def _price(offer: Map, book: Book) -> dict:
    if "price" not in offer:
        return {"type": "free", "costs": []}
    cost = book.cost(offer["price"], offer.place)
    if cost.get("currencyType") not in ("CREDITS", "SPARKS"):
        raise offer.place.error("a price is in credits or sparks")
    return {"type": "soft", "costs": [cost]}


def _stock(offer: Map) -> dict:
    count = offer.get("stock", 1)
    if "stock" not in offer:
        if offer.keys() & {"level", "hours", "refill"}:
            raise offer.place.error("an offer without a stock is always on sale")
        refill = {"type": "alwaysAvailable"}
    elif "refill" not in offer:
        refill = {"type": "none"}
    elif offer["refill"] == "monthly":
        refill = {"type": "periodic", "fixPoint": "firstOfTheMonth", "refillGain": count}
    else:
        refill = {"type": "periodic", "fixPoint": "unixEpoch", "refillGain": count,
                  "refillIntervalInMilliseconds": REFILL_HOURS[offer["refill"]] * HOUR}
    return {"initialCount": count, "maxCount": count, "purchaseRefill": refill}


def _looks(offer: Map, book: Book) -> dict:
    large, timed = offer.get("large", False), "hours" in offer
    for part in ("name", "image", "bg_color", *(("time_tag", "time_tag_icon") if large and timed else ())):
        book.term(f"new_products/{offer['name']}/{part}", offer.place)
    looks = {
        "locaID": offer["name"],
        "prefabType": "Large" if large else "Small",
        "timeTag": large and timed,
        "valueTag": offer.get("tag", "None"),
        "previewType": "StartDate" if "everyDays" in offer else "None",
        "popupSettings": {"frequency": offer.get("promote", "Never"), "popupSortingNumber": offer.get("level", 0)},
    }
    if "was" in offer:
        looks |= {"discountValue": offer["was"], "salesValue": round(100 * (_amount(offer) / offer["was"] - 1))}
    return looks


def _amount(offer: Map) -> int:
    return int(offer["price"].split()[0])
