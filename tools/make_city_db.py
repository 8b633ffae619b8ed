#!/usr/bin/env python3
"""Builds the city database data/NewDB.sqlite that the city picker reads.

Sources, all shipped by Debian packages:
  * libgeonames0      - about 24,000 cities of geonames.org (CC BY 4.0) with their
                        coordinates, country and time-zone name, read through the
                        library's C interface;
  * libgeonames-common - the Russian catalogue of city names (geonames.mo);
  * iso-codes         - the Russian country names (iso_3166-1.mo);
  * tzdata            - the offsets of every time zone at any date (zoneinfo).

Usage: make_city_db.py [output path]   (default: data/NewDB.sqlite beside this folder)

Tables:
  strani(id INTEGER, strana TEXT)                   one row per country
  goroda(id, id_un, gorod, sg, sm, dg, dm, raznica, k)
    id       the country's id in strani
    id_un    the city's own id, 7113 and up (so every city keeps true arc minutes)
    gorod    the name, in Russian where the catalogue has one
    sg, sm   latitude degrees and arc minutes; negative south
    dg, dm   longitude degrees and arc minutes; negative west
    raznica  the standard offset of the city's time zone today, hours east
    k        region code of the historical zone rules (see data/README.md)

Degrees and minutes: the minutes carry no sign, the degrees carry it; a place
between 0 and -1 degree has degrees 0 and negative minutes, so that the sign is
not lost.

The cities of the former USSR are all listed under the country "Россия".
"""
import ctypes
import datetime
import gettext
import json
import os
import sqlite3
import sys
import zoneinfo

FORMER_USSR = {"RU", "UA", "BY", "KZ", "UZ", "TM", "TJ", "KG", "AZ", "AM", "GE",
               "MD", "LT", "LV", "EE"}

# Region code for cities outside the former USSR: a code without a row in the
# period table, so the stored standard offset stands for every date after 1930.
FOREIGN_REGION_CODE = 62

# The first city id: every city of ours stores true arc minutes.
FIRST_CITY_ID = 7113
# The picker lists the cities of country 269 under country 159: no country of
# ours uses either id, so that neither hides or borrows another's cities.
RESERVED_COUNTRY_IDS = {159, 269}

COUNTRY_NAME_OVERRIDES = {
    "RU": "Россия",
    "US": "США",
    "GB": "Великобритания",
    "KR": "Южная Корея",
    "KP": "КНДР",
    "TW": "Тайвань",
    "IR": "Иран",
    "SY": "Сирия",
    "VN": "Вьетнам",
    "LA": "Лаос",
    "BO": "Боливия",
    "VE": "Венесуэла",
    "TZ": "Танзания",
    "MD": "Молдова",
}

# Standard offset periods of each region code: (first day, hours east).  A period
# lasts until the next one starts; codes 9 and 12 change to 2 hours from
# 1 July 1990 on by their own switch rule.
TABLE_A = {
    1: [("1931-02-09", 1), ("1956-12-01", 3), ("2012-01-01", 4)],
    2: [("1931-02-09", 1), ("1940-08-05", 3), ("1989-03-26", 2)],
    3: [("1931-02-09", 2), ("1940-08-05", 3), ("1989-03-26", 2)],
    4: [("1931-02-09", 2), ("1940-08-02", 3), ("1992-01-19", 2)],
    5: [("1931-02-09", 2), ("1956-12-01", 3), ("2012-01-01", 4)],
    6: [("1924-05-02", 2), ("1930-06-21", 3), ("2012-01-01", 4)],
    7: [("1924-05-02", 2), ("1930-06-21", 3), ("1981-10-01", 4), ("1982-04-01", 3), ("2012-01-01", 4)],
    8: [("1924-05-02", 2), ("1930-06-21", 3), ("1992-01-19", 2)],
    9: [("1924-05-02", 2), ("1930-06-21", 3), ("1992-01-19", 2)],
    10: [("1924-05-02", 3), ("1930-06-21", 4), ("1931-02-09", 3), ("2012-01-01", 4)],
    11: [("1924-05-02", 3), ("1930-06-21", 4), ("1931-02-09", 3), ("2012-01-01", 4)],
    12: [("1924-05-02", 3), ("1930-06-21", 4), ("1931-02-09", 3), ("1992-01-19", 2), ("2012-01-01", 4)],
    13: [("0001-01-01", 4), ("1956-12-01", 3), ("1981-10-01", 4), ("1982-04-01", 3), ("2012-01-01", 4)],
    14: [("1924-05-02", 3), ("1930-06-21", 4), ("1991-06-24", 3)],
    15: [("1924-05-02", 3), ("1956-12-01", 4), ("1981-10-01", 5), ("1982-04-01", 3), ("2012-01-01", 4)],
    16: [("1924-05-02", 3), ("1956-12-01", 4), ("1988-03-27", 3), ("2012-01-01", 4)],
    17: [("1924-05-02", 3), ("1956-12-01", 4), ("1989-03-26", 3), ("2001-01-01", 4), ("2010-03-28", 3), ("2012-01-01", 4)],
    18: [("1924-05-02", 3), ("1956-12-01", 4), ("1992-01-19", 3), ("2012-01-01", 4)],
    19: [("1924-05-02", 3), ("1956-12-01", 5), ("2012-01-01", 6)],
    20: [("1924-05-02", 3), ("1956-12-01", 5), ("1989-03-26", 4), ("2012-01-01", 5)],
    21: [("1924-05-02", 4), ("1930-06-21", 5), ("1931-02-09", 4), ("1956-12-01", 3), ("1981-10-01", 4), ("1982-04-01", 3), ("2012-01-01", 4)],
    22: [("1924-05-02", 4), ("1930-06-21", 5), ("1931-02-09", 4), ("1981-10-01", 5), ("1982-04-01", 3), ("2012-01-01", 4)],
    23: [("1924-05-02", 4), ("1930-06-21", 5), ("1931-02-09", 4), ("1992-01-19", 3), ("2012-01-01", 4)],
    24: [("1924-05-02", 4), ("1930-06-21", 5), ("1931-02-09", 4), ("1956-12-01", 5), ("2012-01-01", 6)],
    25: [("1924-05-02", 4), ("1930-06-21", 5), ("1956-12-01", 4), ("2012-01-01", 5)],
    26: [("1924-05-02", 4), ("1930-06-21", 5), ("1956-12-01", 4), ("1982-04-01", 3), ("2012-01-01", 4)],
    27: [("1924-05-02", 4), ("1930-06-21", 5), ("1956-12-01", 4), ("1992-01-19", 3), ("2012-01-01", 4)],
    28: [("1924-05-02", 4), ("1930-06-21", 5), ("2012-01-01", 6)],
    29: [("1924-05-02", 4), ("1930-06-21", 5), ("1981-10-01", 6), ("1982-04-01", 5), ("2012-01-01", 6)],
    30: [("1924-05-02", 4), ("1930-06-21", 5), ("2012-01-01", 6)],
    31: [("1924-05-02", 4), ("1930-06-21", 5), ("1956-12-01", 6), ("2012-01-01", 7)],
    32: [("1924-05-02", 4), ("1930-06-21", 5), ("1931-02-09", 6), ("1956-12-01", 5), ("1981-10-01", 6), ("1982-04-01", 5), ("2012-01-01", 6)],
    33: [("1924-05-02", 4), ("1930-06-21", 5), ("1931-02-09", 6), ("2012-01-01", 7)],
    34: [("1924-05-02", 5), ("1930-06-21", 6), ("1931-02-09", 5), ("1981-10-01", 6), ("1982-04-01", 5), ("2012-01-01", 6)],
    35: [("1924-05-02", 5), ("1930-06-21", 6), ("1931-02-09", 5), ("2012-01-01", 6)],
    36: [("1924-05-02", 5), ("1930-06-21", 6), ("1931-02-09", 5), ("1956-12-01", 6), ("1991-03-31", 5), ("2012-01-01", 6)],
    37: [("1924-05-02", 5), ("1930-06-21", 6), ("1956-12-01", 5), ("1981-10-01", 6), ("1982-04-01", 5), ("2012-01-01", 6)],
    38: [("1924-05-02", 5), ("1930-06-21", 6), ("2012-01-01", 7)],
    39: [("1924-05-02", 5), ("1930-06-21", 6), ("1991-03-31", 5), ("2012-01-01", 6)],
    40: [("1924-05-02", 5), ("1930-06-21", 6), ("1956-12-01", 7), ("2012-01-01", 8)],
    41: [("1924-05-02", 5), ("1930-06-21", 6), ("1931-02-09", 7), ("1956-12-01", 6), ("2012-01-01", 7)],
    42: [("1924-05-02", 5), ("1930-06-21", 6), ("1931-02-09", 7), ("2012-01-01", 8)],
    43: [("1924-05-02", 5), ("1930-06-21", 6), ("1931-02-09", 7), ("1991-03-31", 6), ("2012-01-01", 7)],
    44: [("1924-05-02", 6), ("1930-06-21", 7), ("1956-12-01", 6), ("2012-01-01", 7)],
    45: [("1924-05-02", 6), ("1930-06-21", 7), ("2010-03-28", 6), ("2012-01-01", 7)],
    46: [("1924-05-02", 6), ("1930-06-21", 7), ("2012-01-01", 8)],
    47: [("1924-05-02", 7), ("1930-06-21", 8), ("1956-12-01", 7), ("1981-10-01", 8), ("1982-04-01", 7), ("1991-03-31", 6), ("2012-01-01", 7)],
    48: [("1924-05-02", 7), ("1930-06-21", 8), ("2012-01-01", 9)],
    49: [("1924-05-02", 7), ("1930-06-21", 8), ("1956-12-01", 9), ("2012-01-01", 10)],
    50: [("1924-05-02", 8), ("1930-06-21", 9), ("1956-12-01", 8), ("2012-01-01", 9)],
    51: [("1924-05-02", 8), ("1930-06-21", 9), ("2012-01-01", 10)],
    52: [("1924-05-02", 8), ("1930-06-21", 9), ("1931-02-09", 10), ("1956-12-01", 9), ("2012-01-01", 10)],
    53: [("1924-05-02", 9), ("1930-06-21", 10), ("1956-12-01", 9), ("2012-01-01", 10)],
    54: [("1924-05-02", 9), ("1956-12-01", 10), ("2012-01-01", 11)],
    55: [("1924-05-02", 9), ("1930-06-21", 10), ("1956-12-01", 11), ("2012-01-01", 12)],
    56: [("1924-05-02", 10), ("1930-06-21", 11), ("1931-02-09", 10), ("1956-12-01", 11), ("2012-01-01", 12)],
    57: [("1924-05-02", 10), ("1930-06-21", 11), ("1956-12-01", 10), ("2012-01-01", 11)],
    58: [("1924-05-02", 10), ("1956-12-01", 11), ("2012-01-01", 12)],
    59: [("1924-05-02", 11), ("1930-06-21", 12), ("1956-12-01", 11), ("2012-01-01", 12)],
    60: [("1924-05-02", 11), ("1956-12-01", 12), ("2010-03-28", 11), ("2012-01-01", 12)],
    61: [("1924-05-02", 12), ("1956-12-01", 13), ("1982-09-01", 12), ("2012-01-01", 13)],
}

# Dates on which a region's standard offset is compared with the time-zone
# database: the 15th of every month from the first period to the last year of
# the table (2013), a day after every start date of a period, and noon UTC.
def probe_dates():
    days = set()
    for year in range(1924, 2014):
        for month in range(1, 13):
            days.add(datetime.date(year, month, 15))
    for periods in TABLE_A.values():
        for start, _ in periods:
            d = datetime.date.fromisoformat(start)
            if d.year > 1900:
                days.add(d + datetime.timedelta(days=1))
    return sorted(d for d in days if d >= datetime.date(1924, 5, 3))


PROBES = probe_dates()


def table_standard(code, day):
    """The standard offset region `code` has on `day`, None before its first period."""
    value = None
    for start, offset in TABLE_A[code]:
        if datetime.date.fromisoformat(start) <= day:
            value = offset
    if code in (9, 12) and day >= datetime.date(1990, 7, 2):
        value = 2
    return value


def tz_standard(zone, day):
    """Standard offset (summer time removed) of a tz zone at noon UTC of `day`."""
    moment = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=datetime.timezone.utc)
    local = moment.astimezone(zone)
    return (local.utcoffset() - (local.dst() or datetime.timedelta(0))).total_seconds() / 3600


def best_region_code(tz_name, cache={}):
    """The region code whose offset history best matches the zone; ties take the smaller code.
    Returns (code, mismatching probe count, probe count)."""
    if tz_name in cache:
        return cache[tz_name]
    zone = zoneinfo.ZoneInfo(tz_name)
    actual = [tz_standard(zone, d) for d in PROBES]
    best = None
    for code in sorted(TABLE_A):
        misses = 0
        for d, a in zip(PROBES, actual):
            t = table_standard(code, d)
            if t is None or abs(t - a) > 1e-9:
                misses += 1
        if best is None or misses < best[1]:
            best = (code, misses, len(PROBES))
    cache[tz_name] = best
    return best


def current_standard(tz_name):
    """The zone's standard offset today (January and July compared, summer time removed)."""
    zone = zoneinfo.ZoneInfo(tz_name)
    return tz_standard(zone, datetime.date(2025, 1, 15))


def degrees_minutes(value):
    """Signed degrees and unsigned arc minutes; below one degree the minutes carry the sign."""
    sign = -1 if value < 0 else 1
    total = round(abs(value) * 60)
    deg, minutes = divmod(total, 60)
    if deg == 0:
        return 0, sign * minutes
    return sign * deg, minutes


class Geonames:
    def __init__(self):
        self.lib = ctypes.CDLL("libgeonames.so.0")
        self.glib = ctypes.CDLL("libglib-2.0.so.0")
        lib = self.lib
        lib.geonames_get_n_cities.restype = ctypes.c_int
        lib.geonames_get_city.restype = ctypes.c_void_p
        lib.geonames_get_city.argtypes = [ctypes.c_int]
        lib.geonames_city_free.argtypes = [ctypes.c_void_p]
        for f in ("name", "state", "country_code", "timezone"):
            fn = getattr(lib, "geonames_city_get_" + f)
            fn.restype = ctypes.c_char_p
            fn.argtypes = [ctypes.c_void_p]
        for f in ("latitude", "longitude"):
            fn = getattr(lib, "geonames_city_get_" + f)
            fn.restype = ctypes.c_double
            fn.argtypes = [ctypes.c_void_p]
        lib.geonames_city_get_population.restype = ctypes.c_uint
        lib.geonames_city_get_population.argtypes = [ctypes.c_void_p]
        g = self.glib
        g.g_variant_get_child_value.restype = ctypes.c_void_p
        g.g_variant_get_child_value.argtypes = [ctypes.c_void_p, ctypes.c_size_t]
        g.g_variant_get_string.restype = ctypes.c_char_p
        g.g_variant_get_string.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        g.g_variant_unref.argtypes = [ctypes.c_void_p]

    def cities(self):
        lib, g = self.lib, self.glib
        for i in range(lib.geonames_get_n_cities()):
            c = lib.geonames_get_city(i)
            child = g.g_variant_get_child_value(c, 0)
            geoname_id = g.g_variant_get_string(child, None).decode()
            g.g_variant_unref(child)
            yield {
                "geoname_id": geoname_id,
                "name": lib.geonames_city_get_name(c).decode(),
                "state": (lib.geonames_city_get_state(c) or b"").decode(),
                "country": lib.geonames_city_get_country_code(c).decode(),
                "tz": lib.geonames_city_get_timezone(c).decode(),
                "lat": lib.geonames_city_get_latitude(c),
                "lon": lib.geonames_city_get_longitude(c),
                "population": lib.geonames_city_get_population(c),
            }
            lib.geonames_city_free(c)


def russian_city_names():
    mo = "/usr/share/locale/ru/LC_MESSAGES/geonames.mo"
    with open(mo, "rb") as f:
        return gettext.GNUTranslations(f)._catalog


def countries():
    with open("/usr/share/iso-codes/json/iso_3166-1.json", encoding="utf-8") as f:
        entries = json.load(f)["3166-1"]
    tr = gettext.translation("iso_3166-1", "/usr/share/locale", languages=["ru"])
    names = {}
    for e in entries:
        code = e["alpha_2"]
        name = tr.gettext(e.get("common_name", e["name"]))
        if name == e.get("common_name"):
            name = tr.gettext(e["name"])
        names[code] = COUNTRY_NAME_OVERRIDES.get(code, name)
    return names


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "NewDB.sqlite")
    country_names = countries()
    ru_names = russian_city_names()

    cities = []
    for c in Geonames().cities():
        if c["country"] in FORMER_USSR:
            c["list_country"] = "RU"
        else:
            c["list_country"] = c["country"]
        if c["list_country"] not in country_names:
            continue
        c["ru_name"] = ru_names.get(c["geoname_id"], c["name"]).strip()
        try:
            zoneinfo.ZoneInfo(c["tz"])
        except Exception:
            print("skipped, unknown time zone:", c["name"], c["tz"], file=sys.stderr)
            continue
        cities.append(c)

    # Names that occur more than once in one country's list get what tells them
    # apart: the republic for the cities of the former USSR outside Russia, the
    # province or state (as the source names it) otherwise.
    seen = {}
    for c in cities:
        seen.setdefault((c["list_country"], c["ru_name"]), []).append(c)
    for group in seen.values():
        if len(group) < 2:
            continue
        for c in group:
            if c["country"] != c["list_country"]:
                c["ru_name"] += " (" + country_names[c["country"]] + ")"
            elif c["state"] and c["state"] != c["name"]:
                c["ru_name"] += " (" + c["state"] + ")"

    # Country ids: in the order of the Russian names, skipping the reserved ids.
    used = sorted({c["list_country"] for c in cities}, key=lambda k: country_names[k])
    country_id = {}
    next_id = 1
    for code in used:
        while next_id in RESERVED_COUNTRY_IDS:
            next_id += 1
        country_id[code] = next_id
        next_id += 1

    # City ids: stable order (country, name, geonames id).
    cities.sort(key=lambda c: (c["list_country"], c["ru_name"], int(c["geoname_id"])))
    if FIRST_CITY_ID + len(cities) - 1 > 32767:
        sys.exit("too many cities for 16-bit ids")

    if os.path.exists(out):
        os.remove(out)
    db = sqlite3.connect(out)
    db.executescript("""
        CREATE TABLE strani (id INTEGER PRIMARY KEY, strana TEXT NOT NULL);
        CREATE TABLE goroda (
            id INTEGER NOT NULL,
            id_un INTEGER PRIMARY KEY,
            gorod TEXT NOT NULL,
            sg INTEGER NOT NULL, sm INTEGER NOT NULL,
            dg INTEGER NOT NULL, dm INTEGER NOT NULL,
            raznica REAL NOT NULL,
            k INTEGER NOT NULL);
        CREATE INDEX goroda_country ON goroda(id);
    """)
    db.executemany("INSERT INTO strani(id, strana) VALUES (?, ?)",
                   [(country_id[k], country_names[k]) for k in used])
    report = {}
    rows = []
    for n, c in enumerate(cities):
        if c["country"] in FORMER_USSR:
            code, misses, probes = best_region_code(c["tz"])
            report.setdefault(c["tz"], (code, misses, probes, 0))
            r = report[c["tz"]]
            report[c["tz"]] = (r[0], r[1], r[2], r[3] + 1)
        else:
            code = FOREIGN_REGION_CODE
        sg, sm = degrees_minutes(c["lat"])
        dg, dm = degrees_minutes(c["lon"])
        rows.append((country_id[c["list_country"]], FIRST_CITY_ID + n, c["ru_name"], sg, sm, dg, dm,
                     current_standard(c["tz"]), code))
    db.executemany("INSERT INTO goroda(id, id_un, gorod, sg, sm, dg, dm, raznica, k) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", rows)
    db.commit()
    db.execute("VACUUM")
    db.close()

    print("countries:", len(used), "cities:", len(rows))
    print("time zone of the former USSR -> region code (mismatching probes / probes, cities):")
    for tz, (code, misses, probes, count) in sorted(report.items(), key=lambda x: (x[1][0], x[0])):
        print(f"  {tz:24} {code:3}  {misses:4}/{probes}  {count}")


if __name__ == "__main__":
    main()
