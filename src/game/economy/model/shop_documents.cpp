/*
 * Binds the keys of the synced shop documents to the members that hold them. Each Describe hands
 * its pairs to the Fields object, and the document types first take in the fields of
 * data::ISyncType through Base. A tab's client cases are described by a function of their own, as
 * they are nested objects and not documents.
 */
#include "game/economy/model/shop_documents.h"

#include "core/fields.h"

namespace corvane::economy {

void ShopTabClientCase::Describe(Fields<ShopTabClientCase>& f) {
  f("clientCase", &ShopTabClientCase::ClientCase);
  f("listType", &ShopTabClientCase::ListType);
  f("clientCaseSortingID", &ShopTabClientCase::ClientCaseSortingID);
}

void ShopTabs::Describe(Fields<ShopTabs>& f) {
  f.Base<data::ISyncType>();
  f("tabID", &ShopTabs::TabID);
  f("studioName", &ShopTabs::StudioName);
  f("locaID", &ShopTabs::LocaID);
  // Stays text here; ShopTabs::Visibility() turns it into the enum.
  f("visibility", &ShopTabs::ShopTabVisibilityString);
  f("spotlight", &ShopTabs::Spotlight);
  f("tabSortingID", &ShopTabs::TabSortingID);
  f("clientCaseList", &ShopTabs::ClientCaseList);
}

void ProductSynced::Describe(Fields<ProductSynced>& f) {
  f.Base<data::ISyncType>();
  f("clientFields", &ProductSynced::ClientFields);
  f("costDetails", &ProductSynced::CostDetails);
  f("productID", &ProductSynced::ProductId);
  f("rewards", &ProductSynced::Rewards);
  f("purchaseCount", &ProductSynced::PurchaseCount);
}

void Content::Describe(Fields<Content>& f) {
  f.Base<data::ISyncType>();
  f("credits", &Content::Credits);
  f("sparks", &Content::Sparks);
  // Key and member differ in name here, so a renamed member leaves the key as it is.
  f("xp", &Content::Experience);
  f("packageID", &Content::PackageId);
  f("studioName", &Content::StudioName);
  f("items", &Content::ItemsData);
}

}  // namespace corvane::economy
