#!/usr/bin/env python3
"""Builds the city database data/NewDB.sqlite that the city picker reads.

Sources, all shipped by Debian packages:
  * libgeonames0      - about 24,000 cities of geonames.org (CC BY 4.0) with their
                        coordinates, country and time-zone name, read through the
                        library's C interface;
  * libgeonames-common - the Russian catalogue of city names (geonames.mo);
  * iso-codes         - the Russian country names (iso_3166-1.mo);
  * tzdata            - the offsets of every time zone at any date (zoneinfo).
The region codes are matched against the program's own zone rules, read from
src/astro/zone_tables.cpp and .h (see data/README.md).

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

# The region codes' offset histories are read from the program's own zone tables
# (src/astro/zone_tables.cpp and .h) through the parser of the zone-table check,
# so that a city's code is matched against the rules the program will really
# apply: table A, its periods after 2012, block R of codes 9 and 12 and the end
# of those Ukrainian rules for a region that left them, and which regions keep
# summer time after 2011.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zone_tables_check  # noqa: E402

PERIODS, SUMMER_AFTER_2011, RULES_END, WINDOW_A = zone_tables_check.read_tables()

# Months are compared from 1924 to this year (fixed, so that the output does not
# depend on the day the generator runs).
LAST_PROBE_YEAR = 2025
# A month from this year on counts this many times: the birth dates the program
# sees most are those of people alive now, and a code that is right for the last
# half-century beats one that only fits the 1920s better.
RECENT_FROM_YEAR = 1970
RECENT_WEIGHT = 3



def table_standard(code, day, before_first=None):
    """The standard offset region `code` has on `day` by the program's rules. Before
    the code's first period the rules leave the offset that the city picker set, the
    city's stored offset of today: `before_first`."""
    value = before_first
    for start, offset in PERIODS.get(code, []):
        if start <= day:
            value = offset
    # Block R: two hours from 1 July 1990 on, until the region left the Ukrainian rules.
    if code in (9, 12) and day > datetime.date(1990, 7, 1):
        if not (code in RULES_END and day >= RULES_END[code]):
            value = 2
    return value


def table_clock(code, day, before_first=None):
    """The clock offset the rules give from 2011 on (standard, plus summer time in
    summer window A of 2011, and April to October for the regions that kept it)."""
    std = table_standard(code, day, before_first)
    if std is None:
        return None
    if day.year == 2011:
        dst = 4 <= day.month <= 10 or (day.month > 10 and code in WINDOW_A)
    else:
        keeps = code in SUMMER_AFTER_2011 and not (code in RULES_END and day >= RULES_END[code])
        dst = keeps and 4 <= day.month <= 10
    return std + (1 if dst else 0)


def tz_offsets(zone, day):
    """Standard offset (summer time removed) and clock offset of a tz zone at noon UTC of `day`."""
    moment = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=datetime.timezone.utc)
    local = moment.astimezone(zone)
    dst = local.dst() or datetime.timedelta(0)
    return (local.utcoffset() - dst).total_seconds() / 3600, local.utcoffset().total_seconds() / 3600


def tz_standard(zone, day):
    return tz_offsets(zone, day)[0]


PROBES = [datetime.date(y, m, 15) for y in range(1924, LAST_PROBE_YEAR + 1) for m in range(1, 13)]
# A month's disagreement counts by the hours it is off, up to this many: a code two
# hours off for decades is worse than one that is one hour off for as long.
MAX_HOURS_OFF = 3
MAX_SCORE = MAX_HOURS_OFF * sum(RECENT_WEIGHT if d.year >= RECENT_FROM_YEAR else 1 for d in PROBES)


def region_code_score(code, actual, stored):
    """How far the code's rules are from the zone: over the probe months, the hours by
    which they disagree (at most MAX_HOURS_OFF a month), recent months weighted. Up to
    2010 the standard offsets are compared, from 2011 the clocks. `stored` is the
    zone's offset of today, which the city carries and the rules keep before a code's
    first period."""
    score = 0
    for d, (std, clock) in zip(PROBES, actual):
        if d.year <= 2010:
            t, a = table_standard(code, d, stored), std
        else:
            t, a = table_clock(code, d, stored), clock
        hours_off = MAX_HOURS_OFF if t is None else min(abs(t - a), MAX_HOURS_OFF)
        if hours_off > 1e-9:
            score += hours_off * (RECENT_WEIGHT if d.year >= RECENT_FROM_YEAR else 1)
    return score


def best_region_code(tz_name, cache={}):
    """The region code whose rules best match the zone's history (the smaller code on
    a tie).
    Returns (code, weighted disagreement of that code, the largest possible score)."""
    if tz_name in cache:
        return cache[tz_name]
    zone = zoneinfo.ZoneInfo(tz_name)
    actual = [tz_offsets(zone, d) for d in PROBES]
    stored = current_standard(tz_name)
    best = None
    for code in sorted(PERIODS):
        score = region_code_score(code, actual, stored)
        if best is None or score < best[1]:
            best = (code, score, MAX_SCORE)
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
    print("time zone of the former USSR -> region code (weighted disagreement / largest possible, cities):")
    for tz, (code, misses, probes, count) in sorted(report.items(), key=lambda x: (x[1][0], x[0])):
        print(f"  {tz:24} {code:3}  {misses:6.1f}/{probes}  {count}")


if __name__ == "__main__":
    main()
