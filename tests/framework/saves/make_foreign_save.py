#!/usr/bin/env python3
"""Writes foreign_save.bson and foreign_save.dat from the published formats alone, with the openssl command."""
import datetime, hashlib, json, pathlib, struct, subprocess

here = pathlib.Path(__file__).resolve().parent
settings = json.loads((here / "../../../assets/Settings/SaveKey.json").read_text())
key = hashlib.pbkdf2_hmac("sha1", settings["passPhrase"].encode(), bytes.fromhex(settings["saltHex"]), 1000, 16)


def typed(value):
    if isinstance(value, bool): return 0x08, bytes([value])
    if isinstance(value, int): return (0x10, struct.pack("<i", value)) if value < 2**31 else (0x12, struct.pack("<q", value))
    if isinstance(value, float): return 0x01, struct.pack("<d", value)
    if isinstance(value, str): return 0x02, struct.pack("<i", len(value.encode()) + 1) + value.encode() + b"\0"
    if isinstance(value, datetime.datetime): return 0x09, struct.pack("<q", round(value.timestamp() * 1000))
    if isinstance(value, list): return 0x04, document({str(i): item for i, item in enumerate(value)})
    return 0x03, document(value)


def document(members):
    body = b""
    for name, value in members.items():
        kind, data = typed(value)
        body += bytes([kind]) + name.encode() + b"\0" + data
    return struct.pack("<i", len(body) + 5) + body + b"\0"


save = document({
    "header": {"saveDate": datetime.datetime.fromisoformat("2029-12-31T22:29:59.750+00:00"), "serializationVersion": 3},
    "Camp": {"day": 12, "isLit": True, "weather": "Rain", "quest": "Вышка",
             "crates": [{"id": "wood", "weight": 2.5}, {"id": "steel", "weight": 3}]},
    "Diary": {"day": 4.0, "steps": 2**40},
})
iv = bytes(range(16))
command = ["openssl", "enc", "-aes-128-cbc", "-K", key.hex(), "-iv", iv.hex()]
(here / "foreign_save.bson").write_bytes(save)
(here / "foreign_save.dat").write_bytes(iv + subprocess.run(command, input=save, capture_output=True, check=True).stdout)
