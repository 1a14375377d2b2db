#!/usr/bin/python3
"""One hostile player against a running corvane-server on loopback, then a check that everyone else was served.

hostile.py PORT SERVER_PID [ROUND...]: each round (all by default) plays one attack from an address of its own within 127.0.0.0/8 (which is all
this machine), while a player from another address is timed. Prints one line a round and exits 1 on a fault.
Expects the server's default limits (8 players for each address) and no operations.
"""

import base64
import json
import os
import socket
import statistics
import struct
import sys
import threading
import time

PORT = int(sys.argv[1])
SERVER = int(sys.argv[2])
VERSION = {"clientVersion": "1.0.0.0"}
PASSWORD = "Tr0ub4dor"
faults = []


class Peer:
    """A WebSocket client from a loopback address of its choosing, one request at a time."""

    def __init__(self, address, timeout=5.0):
        self.sock = socket.create_connection(("127.0.0.1", PORT), timeout=timeout, source_address=(address, 0))
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(
            f"GET / HTTP/1.1\r\nHost: 127.0.0.1:{PORT}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n".encode())
        head = b""
        while b"\r\n\r\n" not in head:
            part = self.sock.recv(4096)
            if not part:
                raise ConnectionError("closed during the handshake")
            head += part
        if not head.startswith(b"HTTP/1.1 101"):
            raise ConnectionError("refused the handshake")
        self.buffer = head.split(b"\r\n\r\n", 1)[1]
        self.sent = 0

    def close(self):
        self.sock.close()

    def _write(self, opcode, payload):
        mask = os.urandom(4)
        size = len(payload)
        header = bytes([0x80 | opcode])
        if size < 126:
            header += bytes([0x80 | size])
        elif size < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", size)
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", size)
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))

    def _take(self, count):
        while len(self.buffer) < count:
            part = self.sock.recv(65536)
            if not part:
                raise ConnectionError("closed")
            self.buffer += part
        taken, self.buffer = self.buffer[:count], self.buffer[count:]
        return taken

    def frame(self):
        """The next text frame; answers pings on the way."""
        while True:
            first, second = self._take(2)
            size = second & 0x7F
            if size == 126:
                size = struct.unpack(">H", self._take(2))[0]
            elif size == 127:
                size = struct.unpack(">Q", self._take(8))[0]
            payload = self._take(size)
            opcode = first & 0x0F
            if opcode == 8:
                raise ConnectionError("closed")
            if opcode == 9:
                self._write(10, payload)
            elif opcode == 1:
                return json.loads(payload)

    def send(self, kind, data):
        self.sent += 1
        self._write(1, json.dumps({"type": kind, "requestId": str(self.sent), "data": data}).encode())

    def ask(self, kind, data):
        """Sends a request and waits for its answer: (answer, seconds)."""
        began = time.monotonic()
        self.send(kind, data)
        wanted = str(self.sent)
        while True:
            frame = self.frame()
            if frame.get("requestId") == wanted:
                return frame, time.monotonic() - began

    def event(self, key, **attributes):
        return self.ask("LogEventRequest", {"eventKey": key, **attributes})[0]

    def device(self, device_id):
        return self.ask("DeviceAuthenticationRequest", {"deviceId": device_id, "scriptData": VERSION})[0]

    def login(self, email, password):
        return self.ask("AuthenticationRequest", {"userName": email, "password": password, "scriptData": VERSION})


def error(answer):
    errors = answer.get("error") or {}
    return errors.get("error") or errors.get("DETAILS") or ("(accepted)" if not errors else json.dumps(errors))


def check(condition, what):
    if not condition:
        faults.append(what)
    print(("  ok    " if condition else "  FAULT ") + what, flush=True)


def player(address, name):
    peer = Peer(address)
    peer.device(f"device-of-{name}-{os.getpid()}-{time.time_ns()}")
    peer.event("CREATE_ACCOUNT")
    return peer


def resident_kb():
    with open(f"/proc/{SERVER}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))


def timed(peer, seconds):
    """The answer times of one player asking for their balance again and again."""
    times = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        answer, took = peer.ask("LogEventRequest", {"eventKey": "GET_BALANCE", "currency_type": "ALL"})
        if error(answer) != "(accepted)":
            faults.append("a player's balance was refused: " + error(answer))
            break
        times.append(took)
        time.sleep(0.05)  # as a client plays, well within a player's allowance
    return times


def slots():
    print("== connection slots", flush=True)
    crowd = []
    for _ in range(600):
        try:
            crowd.append(Peer("127.0.0.2", timeout=1))
        except OSError:
            pass
    check(len(crowd) <= 8, f"one address held {len(crowd)} of 600 WebSockets (at most 8)")
    bare = []
    for _ in range(520):
        try:
            bare.append(socket.create_connection(("127.0.0.1", PORT), timeout=1, source_address=("127.0.0.3", 0)))
        except OSError:
            pass
    other = player("127.0.0.4", "newcomer")
    answer, took = other.ask("LogEventRequest", {"eventKey": "GET_BALANCE", "currency_type": "ALL"})
    check(error(answer) == "(accepted)" and took < 1, f"a newcomer beside them was answered in {took * 1000:.0f} ms")
    other.close()
    for connection in bare:
        connection.close()
    # The idle ones answer pings, and are still ended for never signing in.
    idle = crowd[0]
    began = time.monotonic()
    try:
        idle.sock.settimeout(45)
        while True:
            idle.frame()
    except (ConnectionError, OSError):
        pass
    ended = time.monotonic() - began
    check(ended < 40, f"a WebSocket that answered pings and never signed in was ended after {ended:.0f} s")
    for peer in crowd:
        peer.close()


def hashing():
    print("== passwords", flush=True)
    stop = threading.Event()

    def guess(address):
        # Registering in a loop hashes a password each time, and so does checking one.
        while not stop.is_set():
            try:
                peer = Peer(address, timeout=2)
                while not stop.is_set():
                    peer.device(f"registering-device-{time.time_ns()}")
                    peer.event("CREATE_ACCOUNT")
                    peer.event("REGISTER_PLAYER", email=f"r{time.time_ns()}@example.org", newPassword=PASSWORD)
                    peer.login("nobody@example.org", "Guess1234")
            except (ConnectionError, OSError):
                time.sleep(0.05)

    patient = player("127.0.0.20", "patient")
    quiet = sorted(timed(patient, 5))
    guessers = [threading.Thread(target=guess, args=(f"127.0.0.{21 + i}",)) for i in range(5)]
    for thread in guessers:
        thread.start()
    times = timed(patient, 10)
    stop.set()
    for thread in guessers:
        thread.join()
    times.sort()

    def p99(values):
        return values[int(0.99 * (len(values) - 1))] * 1000 if values else float("inf")

    # Against the same player's answers while nobody attacked, so that a busy machine does not count as a fault.
    check(p99(times) < max(100, 3 * p99(quiet)),
          f"while five addresses registered and checked passwords in a loop, a player's p99 was {p99(times):.0f} ms "
          f"(alone {p99(quiet):.0f} ms; slowest {times[-1] * 1000 if times else 0:.0f} ms)")
    patient.close()


def accounts():
    print("== new accounts", flush=True)
    made = 0
    end = time.monotonic() + 10
    while time.monotonic() < end:
        try:
            peer = Peer("127.0.0.30", timeout=2)
            peer.device(f"fake-device-{time.time_ns()}")
            if error(peer.event("CREATE_ACCOUNT")) == "(accepted)":
                made += 1
            peer.close()
        except (ConnectionError, OSError):
            time.sleep(0.05)
    check(made <= 16, f"one address made {made} accounts in 10 s (at most 16)")
    newcomer = Peer("127.0.0.31")
    newcomer.device(f"real-device-{time.time_ns()}")
    check(error(newcomer.event("CREATE_ACCOUNT")) == "(accepted)", "another address still made one")


def lockout():
    print("== lockout and e-mail lookup", flush=True)
    email = f"owner{os.getpid()}@example.org"
    owner = player("127.0.0.40", "owner")
    check(error(owner.event("REGISTER_PLAYER", email=email, newPassword=PASSWORD)) == "(accepted)", "the owner registered")
    owner.close()
    stranger = Peer("127.0.0.41")
    known, unknown = [], []
    for _ in range(5):
        known.append(stranger.login(email, "Guess1234")[1])
        unknown.append(stranger.login("nobody@example.org", "Guess1234")[1])
    ratio = statistics.median(known) / statistics.median(unknown)
    check(0.5 < ratio < 2, f"a known e-mail took {ratio:.2f} times as long to refuse as an unknown one")
    answer, _ = stranger.login(email, PASSWORD)
    check(error(answer) == "LOCKED", f"the stranger is locked out ({error(answer)})")
    again, _ = Peer("127.0.0.40").login(email, PASSWORD)
    check(error(again) == "(accepted)", f"the owner still signs in ({error(again)})")


def reading():
    print("== a client that does not read", flush=True)
    before = resident_kb()
    collections = ["BalanceSettings", "GameItems", "LootTables", "Quests", "QuestLines", "Tasks", "SpecialAttacks",
                   "ItemLevelDetails", "EquipmentCraftingDetails", "SourceDetails"]
    meta = [{"collectionName": name, "localVersion": -1, "forceSync": True} for name in collections]
    readers = []
    for _ in range(8):
        peer = Peer("127.0.0.50")
        peer.device(f"reader-{time.time_ns()}")
        peer.sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        for _ in range(200):
            peer.send("LogEventRequest", {"eventKey": "SYNC_METAS", "metaList": meta})
        readers.append(peer)
    time.sleep(5)
    grown = (resident_kb() - before) / 1024
    check(grown < 40, f"eight connections that never read grew the server by {grown:.0f} MB")
    for peer in readers:
        peer.close()


def names():
    print("== look-alike names", flush=True)
    stamp = str(os.getpid() % 1000)
    first = player("127.0.0.60", "named")
    check(error(first.event("SET_PLAYERNAME", newPlayerName="Paco" + stamp)) == "(accepted)", "a name is taken")
    second = player("127.0.0.61", "mimic")
    for name, refusal in [("\u0420\u0430\u0441\u043e" + stamp, "userName-exists"), ("Pa\u200bco" + stamp, "invalid-userName"),
                          ("\u202eocaP" + stamp, "invalid-userName")]:
        code = error(second.event("SET_PLAYERNAME", newPlayerName=name))
        check(code == refusal, f"{name!r} is refused as {code}")


ROUNDS = {"slots": slots, "hashing": hashing, "accounts": accounts, "lockout": lockout, "reading": reading, "names": names}
for round_ in [ROUNDS[name] for name in sys.argv[3:]] or ROUNDS.values():
    try:
        round_()
    except (ConnectionError, OSError) as failure:
        check(False, f"{round_.__name__} lost its connection: {failure}")
print(f"{len(faults)} faults")
sys.exit(1 if faults else 0)
