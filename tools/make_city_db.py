#!/usr/bin/env python3
"""Builds the city database data/NewDB.sqlite that the city picker reads.

Sources, all shipped by Debian packages:
  * libgeonames0      - about 24,000 cities of geonames.org (CC BY 4.0) with their
                        coordinates, country and time-zone name, read through the
                        library's C interface;
  * libgeonames-common - the Russian catalogue of city names (geonames.mo);
  * iso-codes         - the Russian country names (iso_3166-1.mo) and region
                        names (iso_3166-2.mo);
  * tzdata            - the offsets of every time zone at any date (zoneinfo);
  * python3-icu       - transliteration of the names the catalogue lacks
                        (tools/russian_names.py).
Run it with Debian's /usr/bin/python3, which has python3-icu.
The region codes are matched against the program's own zone rules, read from
src/astro/zone_tables.cpp and .h (see data/README.md).

Usage: make_city_db.py [output path] [--allow-lost-cities] [--allow-zone-flags]
       (default path: data/NewDB.sqlite beside this folder)
An existing database at the output path is compared first: every one of its
cities must come out again with the same coordinates, offset and region code
(a city whose zone is mended in ZONE_OVERRIDES may change them), or nothing is
written (unless --allow-lost-cities).
Every city's zone is checked against its country's zones (zone1970.tab,
zone.tab), its nearest neighbours and the zones' main places (check_zones); a
flagged city that is neither mended in ZONE_OVERRIDES nor listed as looked at in
ZONE_CHECKED stops the run (unless --allow-zone-flags).

Tables:
  strani(id INTEGER, strana TEXT)                   one row per country
  goroda(id, id_un, gorod, sg, sm, dg, dm, raznica, k, tz)
    id       the country's id in strani
    id_un    the city's own id, 7113 and up (so every city keeps true arc minutes)
    gorod    the name in Russian: the catalogue's, else transcribed; where two
             places of one country share it, the region in brackets
    sg, sm   latitude degrees and arc minutes; negative south
    dg, dm   longitude degrees and arc minutes; negative west
    raznica  the standard offset of the city's time zone today, hours east
    k        region code of the historical zone rules (see data/README.md)
    tz       the city's time zone by its tz database name ("Europe/Moscow"), from
             which the program takes the offset and summer time at any date where
             the region code's rules do not give them (data/README.md)

Degrees and minutes: the minutes carry no sign, the degrees carry it; a place
between 0 and -1 degree has degrees 0 and negative minutes, so that the sign is
not lost.

The cities of the former USSR are all listed under the country "Россия".
"""
import ctypes
import datetime
import gettext
import json
import math
import os
import sqlite3
import sys
import unicodedata
import zoneinfo

FORMER_USSR = {"RU", "UA", "BY", "KZ", "UZ", "TM", "TJ", "KG", "AZ", "AM", "GE",
               "MD", "LT", "LV", "EE"}

# Region code for cities outside the former USSR: a code without a row in the
# period table. The program takes their offsets from the tz database by the
# city's zone name (column tz), never from the Soviet rules.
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
    "TR": "Турция",
}

# Region names (as libgeonames gives them) that the ISO list spells too
# differently to be matched, with their Russian names.
REGION_NAME_OVERRIDES = {
    ("RU", "Moscow"): "Москва",
    ("RU", "Moscow Oblast"): "Московская область",
    ("RU", "Saint Petersburg"): "Санкт-Петербург",
    ("UA", "Autonomous Republic of Crimea"): "Крым",
    ("UA", "Mykolayiv Oblast"): "Николаевская область",
    ("KZ", "East Kazakhstan"): "Восточно-Казахстанская область",
    ("KZ", "South Kazakhstan"): "Южно-Казахстанская область",
    ("KZ", "Aqtöbe"): "Актюбинская область",
    ("KG", "Chüy"): "Чуйская область",
    ("TJ", "Khatlon"): "Хатлонская область",
    ("UZ", "Jizzax"): "Джизакская область",
}

# The region codes' offset histories are read from the program's own zone tables
# (src/astro/zone_tables.cpp and .h) through the parser of the zone-table check,
# so that a city's code is matched against the rules the program will really
# apply: table A, its periods after 2012, block R of codes 9 and 12 and the end
# of those Ukrainian rules for a region that left them, and which regions keep
# summer time after 2011.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import russian_names  # noqa: E402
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
            child = g.g_variant_get_child_value(c, 2)
            admin1 = g.g_variant_get_string(child, None).decode()
            g.g_variant_unref(child)
            yield {
                "geoname_id": geoname_id,
                "admin1": admin1,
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


# Words of region names that say what kind of region it is, left out when
# region names are compared or transcribed.
GENERIC_REGION_WORDS = {
    "oblast", "kraj", "krai", "kray", "respublika", "republic", "avtonomnyy", "avtonomnyj", "avtonomnaja",
    "okrug", "autonomous", "region", "province", "provincia", "state", "of", "the", "sheng", "zizhiqu", "shi",
    "municipality", "prefecture", "department", "departamento", "governorate", "district", "county", "city",
    "capital", "territory", "national", "federal", "estado", "do", "de", "del", "da", "la", "voivodeship",
}


def fold(text):
    """Lower case ASCII letters of a Latin text (accents dropped)."""
    text = unicodedata.normalize("NFD", text.lower())
    return "".join(ch for ch in text if "a" <= ch <= "z" or ch == " ")


def region_key(name):
    words = [w for w in fold(name).split() if w not in GENERIC_REGION_WORDS]
    key = "".join(words)
    for a, b in (("kh", "h"), ("ts", "c"), ("j", "y")):
        key = key.replace(a, b)
    return key


def common_prefix(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


class Regions:
    """Russian names of the regions: iso-codes' where the region can be matched
    (by its code when the names agree, else by the name), else transcribed."""

    MIN_MATCH = 3

    def __init__(self, russify):
        self.russify = russify
        self.transcribed = set()  # regions without a Russian name of the catalogue (printed)
        self.tr = gettext.translation("iso_3166-2", "/usr/share/locale", languages=["ru"])
        with open("/usr/share/iso-codes/json/iso_3166-2.json", encoding="utf-8") as f:
            entries = json.load(f)["3166-2"]
        self.by_country = {}
        for e in entries:
            self.by_country.setdefault(e["code"].split("-")[0], []).append((e["code"], e["name"], region_key(e["name"])))

    def match(self, country, code, state):
        key = region_key(state)
        candidates = self.by_country.get(country, [])
        for iso_code, name, iso_key in candidates:
            if iso_code == f"{country}-{code}" and common_prefix(iso_key, key) >= self.MIN_MATCH:
                return name
        scored = sorted(((common_prefix(iso_key, key), name) for _, name, iso_key in candidates), reverse=True)
        if scored and scored[0][0] >= self.MIN_MATCH and (len(scored) == 1 or scored[1][0] < scored[0][0]):
            return scored[0][1]
        return None

    def russian(self, country, code, state):
        if (country, state) in REGION_NAME_OVERRIDES:
            return REGION_NAME_OVERRIDES[(country, state)]
        name = self.match(country, code, state)
        if name:
            ru = self.tr.gettext(name)
            if ru != name and not russian_names.has_latin(ru):
                return ru
        self.transcribed.add((country, state))
        plain = " ".join(w for w in state.split() if fold(w).strip() not in GENERIC_REGION_WORDS) or state
        return self.russify.name(plain, country)


# The order of the program's Russian collation (russian_collation::compare, the
# "ru" collation of its SQLite databases), so that city ids run in the order the
# picker shows.
ALPHABET = "абвгґдеёєжзиіїйклмнопрстуўфхцчшщъыьэюя"


def collation_lower(ch):
    c = ord(ch)
    if ord("A") <= c <= ord("Z") or ord("А") <= c <= ord("Я"):
        return chr(c + 32)
    if ord("Ѐ") <= c <= ord("Џ"):
        return chr(c + 80)
    return "ґ" if ch == "Ґ" else ch


def collation_primary(ch):
    lower = collation_lower(ch)
    if "a" <= lower <= "z":
        return 0x10000 + ord(lower) - ord("a")
    if lower in ALPHABET:
        return 0x20000 + ALPHABET.index(lower)
    if ord(lower) < 0x80:
        return ord(lower)
    return 0x30000 + ord(lower)


def collation_key(text):
    return (tuple(collation_primary(ch) for ch in text), tuple(collation_lower(ch) != ch for ch in text),
            text.encode())


def shown_names(cities, country_names, regions):
    """Sets each city's shown name: the Russian name, and where two places of one
    country's list share it, what tells them apart in brackets: the republic for
    the cities of the former USSR outside Russia, else the region (both when one
    republic has two)."""
    groups = {}
    for c in cities:
        groups.setdefault((c["list_country"], c["ru_name"]), []).append(c)
    for group in groups.values():
        if len(group) < 2:
            continue
        for c in group:
            region = regions.russian(c["country"], c["admin1"], c["state"]) if c["state"] else ""
            if c["country"] != c["list_country"]:
                c["qualifier"] = [country_names[c["country"]], region]
            else:
                c["qualifier"] = [region]
        by_first = {}
        for c in group:
            by_first.setdefault(c["qualifier"][0], []).append(c)
        for c in group:
            wanted = c["qualifier"] if len(by_first[c["qualifier"][0]]) > 1 else c["qualifier"][:1]
            c["qualifier"] = [q for q in wanted if q]
        # Two places of one name in one region: their coordinates tell them apart.
        by_qualifier = {}
        for c in group:
            by_qualifier.setdefault(tuple(c["qualifier"]), []).append(c)
        for c in group:
            if len(by_qualifier[tuple(c["qualifier"])]) > 1:
                c["qualifier"].append(place_coordinates(c))
            if c["qualifier"]:
                c["ru_name"] += " (" + ", ".join(c["qualifier"]) + ")"


def place_coordinates(c):
    """"55°45' с. ш. 37°37' в. д." as the database stores them."""
    def part(value, north, south):
        deg, minutes = degrees_minutes(value)
        return f"{abs(deg)}°{abs(minutes):02d}' {north if value >= 0 else south}"
    return part(c["lat"], "с. ш.", "ю. ш.") + " " + part(c["lon"], "в. д.", "з. д.")


# Names the Russian catalogue gives wrongly for one place, by its GeoNames id:
# another place's name, or a name outdated since.
CATALOGUE_NAME_OVERRIDES = {
    "4167694": "Панама-Сити",  # Panama City, Florida: "Панама" is the capital of Panama
    "1526273": "Астана",       # the capital of Kazakhstan has its old name again since 2022
}
# Names of the former USSR the sources give in an old or a foreign spelling, put
# as Russian writes the city today.
TODAYS_NAMES = {
    "Курган Тюбе": "Бохтар",
    "Кировакан": "Ванадзор",
    "Туркменабад": "Туркменабат",
    "Туркменбашы": "Туркменбаши",
}
# Catalogue names that end in a case ending the place has not, kept all the same:
# the usual Russian names of these places.
CASE_FORM_KEPT = {"Ostend", "Crevillent"}
VOWELS = set("aeiouyáéíóúàèìòùâêîôûäëïöüåæøœ'’")


def catalogue_case_slip(catalogue, transcribed, latin):
    """The catalogue has a few names in a case form ("Динслакена" for Dinslaken,
    "Нойбранденбурге" for Neubrandenburg): the transcription plus one case ending,
    of a name ending in a consonant. The transcription is the name then."""
    if latin in CASE_FORM_KEPT or not latin or latin[-1].lower() in VOWELS:
        return False
    return catalogue != transcribed and catalogue[:-1] == transcribed and catalogue[-1] in "аеуя"


def read_former_names(path):
    """The table of renamings: (former name, name today as the list shows it)."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            former, today = line.split("\t")
            rows.append((former, today))
    return rows


def add_former_names(cities, rows, country_names, regions):
    """A row "former (today)" for each renamed city of the former USSR, at the
    city's place with its zone; a smaller place that has the former name as its
    own gets its republic and region in brackets, so that the two are told apart
    in the list ("Свердловск (Украина, Луганская область)"). Returns the number
    of rows added and of namesakes marked."""
    by_name = {}
    for c in cities:
        if c["list_country"] == "RU":
            by_name.setdefault(c["ru_name"], []).append(c)
    added, marked = [], 0
    for former, today in rows:
        found = by_name.get(today, [])
        if len(found) != 1:
            sys.exit(f"renaming {former} -> {today}: {len(found)} cities of that name in the list")
        city = found[0]
        for namesake in by_name.get(former, []):
            region = regions.russian(namesake["country"], namesake["admin1"], namesake["state"]) if namesake["state"] else ""
            qualifier = [country_names[namesake["country"]]] if namesake["country"] != "RU" else []
            qualifier += [region] if region else []
            if not qualifier:
                qualifier = [place_coordinates(namesake)]
            namesake["ru_name"] += " (" + ", ".join(qualifier) + ")"
            marked += 1
        by_name.pop(former, None)
        plain_today = today.split(" (")[0]
        row = dict(city)
        row["ru_name"] = f"{former} ({plain_today})"
        row["former_name_of"] = today
        added.append(row)
    cities.extend(added)
    return len(added), marked


def drop_repeated_places(cities):
    """The source lists a few places twice under one name at the same stored
    coordinates: they are one place to the picker, kept once."""
    kept, seen = [], set()
    for c in sorted(cities, key=lambda c: (-c["population"], int(c["geoname_id"]))):
        key = (c["list_country"], c["ru_name"], degrees_minutes(c["lat"]), degrees_minutes(c["lon"]), c["tz"])
        if key not in seen:
            seen.add(key)
            kept.append(c)
    return kept


def check_names(cities):
    """No Latin letter, nothing Windows-1251 cannot hold, no shown name twice in a list."""
    seen = {}
    for c in cities:
        name = c["ru_name"]
        if russian_names.has_latin(name):
            sys.exit(f"Latin letters left in {name!r} ({c['name']}, {c['country']})")
        try:
            name.encode("cp1251")
        except UnicodeEncodeError:
            sys.exit(f"{name!r} ({c['name']}, {c['country']}) cannot be written in Windows-1251")
        key = (c["list_country"], name)
        if key in seen:
            sys.exit(f"{name!r} twice in one country: {seen[key]['name']} and {c['name']}")
        seen[key] = c


# Zone names the source gives wrongly for one place, by its GeoNames id, with
# the zone that keeps the place's clock. Each was flagged by check_zones below or
# reported, and set from the areas that tzdata's zone1970.tab gives each zone.
ZONE_OVERRIDES = {
    # Ciudad Juárez left Ojinaga's zone on 30 November 2022: it keeps US
    # mountain time, Ojinaga US central time.
    "4013708": "America/Ciudad_Juarez",
    # Protaras lies in the Republic of Cyprus; Asia/Famagusta is the north's
    # zone (an hour ahead from September 2016 to October 2017). The check does
    # not see it: the line between the two runs through one district.
    "18918": "Asia/Nicosia",
    # Ceuta has its own zone (Western European time until 1986), not Madrid's.
    "6362987": "Africa/Ceuta",
    # Knox County, Indiana, keeps eastern time again since November 2007.
    "4266307": "America/Indiana/Vincennes",
    # Kuvasoy lies in Uzbekistan's Fergana region, not in Kyrgyzstan.
    "1513331": "Asia/Tashkent",
    # San José del Valle lies north of the Ameca, in Nayarit's Bahía de Banderas
    # (central time since 2010; the source has Mazatlán's mountain time).
    "4029308": "America/Bahia_Banderas",
    # Labuan kept Sabah's time (+8) while the peninsula had 7:30 until 1982.
    "1733782": "Asia/Kuching",
    # The Aysén region keeps -3 all year since 2025 (a zone newer than the source).
    "3894426": "America/Coyhaique",
    "3874997": "America/Coyhaique",
}

# Cities the check below flags that were looked at, by GeoNames id, with what
# was found: most lie by a line between two zones of one country (a state or
# region line), their neighbours mostly on the other side.
ZONE_CHECKED = {
    "3836846": "Buenos Aires province; the neighbours are in Santa Fe (Córdoba's zone)",
    "3392243": "Brazil's zones follow the states: Pernambuco",
    "3392734": "Brazil's zones follow the states: Bahia",
    "3394549": "Brazil's zones follow the states: Paraíba",
    "3395458": "Brazil's zones follow the states: Alagoas",
    "3401109": "Brazil's zones follow the states: Alagoas",
    "3451071": "Brazil's zones follow the states: Bahia",
    "3471940": "Brazil's zones follow the states: Mato Grosso do Sul",
    "146412": "northern Cyprus, whose zone is Asia/Famagusta",
    "146617": "northern Cyprus, whose zone is Asia/Famagusta",
    "6362987": "Ceuta's own zone; the neighbours are across the strait",
    "1634266": "Bali keeps central Indonesian time; the neighbours are in Java",
    "3521941": "Veracruz keeps Mexico City's time; the neighbours are in Tamaulipas",
    "3991328": "Jalisco keeps Mexico City's time; the neighbours are in Nayarit",
    "4004293": "Jalisco keeps Mexico City's time; the neighbours are in Nayarit",
    "3996030": "Nayarit's Bahía de Banderas, whose zone this is",
    "4029308": "Nayarit's Bahía de Banderas, whose zone this is",
    # tzdata names no municipality of the border strip. The one that kept US
    # summer time from 2010 (Acuña, Piedras Negras, Anáhuac, Nuevo Laredo,
    # Reynosa, Matamoros) has Matamoros's zone here; whether the wider strip of
    # the 2022 law takes in Valle Hermoso and Río Bravo could not be confirmed,
    # so they keep the source's zone, right up to 2022.
    "3514868": "Tamaulipas away from the border strip of 2010 (see above)",
    "498687": "Udmurtia keeps Samara's time",
    "515879": "Bashkortostan keeps Yekaterinburg's time",
    "569742": "Perm krai keeps Yekaterinburg's time",
    "578638": "Tatarstan keeps Moscow time",
    "583983": "Tatarstan keeps Moscow time",
    "4081644": "Alabama keeps central time",
    "4830796": "Alabama keeps central time",
    "4082866": "keeps eastern time with Columbus, Georgia, across the river",
    "4188985": "Georgia keeps eastern time",
    "4263681": "Indiana's Wayne County, Indianapolis's zone; the neighbours are in Ohio",
    "4305504": "Hardin County, Kentucky, eastern time; Louisville's zone differs before 1975 only",
    "4308122": "Shelby County, Kentucky, eastern time; Louisville's zone differs before 1975 only",
    "2831924": "Germany; Büsingen's zone serves the exclave alone",
}

# The check compares the clocks of two zones on the 15th of each month at noon
# UTC over these years: the dates of the births and forecasts the program sees
# most. Zones that agree there count as one clock.
ZONE_CHECK_YEARS = range(1970, 2038)
# Neighbours: the nearest places of the same country, at most this many, no
# farther than this.
NEIGHBOURS = 6
NEIGHBOUR_KM = 50
# A zone's own place: tzdata gives each zone the coordinates of its main city;
# the places of that country this near it keep that zone's clock.
ZONE_PLACE_KM = 15


def zone_clock(tz_name, cache={}):
    """The zone's clock offsets over the years of the check, as one value."""
    if tz_name not in cache:
        zone = zoneinfo.ZoneInfo(tz_name)
        cache[tz_name] = tuple(
            datetime.datetime(y, m, 15, 12, tzinfo=datetime.timezone.utc).astimezone(zone).utcoffset()
            for y in ZONE_CHECK_YEARS for m in range(1, 13))
    return cache[tz_name]


def tab_coordinate(text):
    """"+4230" or "+523000": degrees, minutes and maybe seconds."""
    sign = -1 if text[0] == "-" else 1
    digits = text[1:]
    whole = 2 if len(digits) in (4, 6) else 3
    value = int(digits[:whole]) + int(digits[whole:whole + 2]) / 60
    if len(digits) > whole + 2:
        value += int(digits[whole + 2:]) / 3600
    return sign * value


def tzdata_zones():
    """The zones tzdata lists for each country, and each zone's main place
    (zone1970.tab and zone.tab)."""
    by_country, places = {}, {}
    for table, multi in (("zone1970.tab", True), ("zone.tab", False)):
        with open(os.path.join("/usr/share/zoneinfo", table), encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                fields = line.rstrip("\n").split("\t")
                codes = fields[0].split(",") if multi else [fields[0]]
                for code in codes:
                    by_country.setdefault(code, set()).add(fields[2])
                split = max(fields[1].rfind("+"), fields[1].rfind("-"))
                places.setdefault(fields[2], {"lat": tab_coordinate(fields[1][:split]),
                                              "lon": tab_coordinate(fields[1][split:]), "country": codes[0]})
    return by_country, places


def distance_km(a, b):
    la1, lo1, la2, lo2 = map(math.radians, (a["lat"], a["lon"], b["lat"], b["lon"]))
    h = math.sin((la2 - la1) / 2) ** 2 + math.cos(la1) * math.cos(la2) * math.sin((lo2 - lo1) / 2) ** 2
    return 12742 * math.asin(min(1.0, math.sqrt(h)))


def check_zones(cities):
    """Flags a city whose zone's clock is
      - none of its country's zones' clocks;
      - not that of most of its nearest places of the same country (at least two);
      - not that of the zone whose main place it is, or lies beside.
    Returns the flagged cities not yet looked at (printed, with the reason)."""
    by_country, places = tzdata_zones()
    grid = {}
    for c in cities:
        grid.setdefault((c["country"], math.floor(c["lat"]), math.floor(c["lon"])), []).append(c)

    def near(place, km):
        found = []
        for dy in (-1, 0, 1):
            for dx in (-2, -1, 0, 1, 2):
                for o in grid.get((place["country"], math.floor(place["lat"]) + dy, math.floor(place["lon"]) + dx), []):
                    d = distance_km(place, o)
                    if d <= km:
                        found.append((d, o))
        return sorted(found, key=lambda x: x[0])

    reasons = {}
    for c in cities:
        clock = zone_clock(c["tz"])
        allowed = by_country.get(c["country"], set())
        if c["tz"] not in allowed and all(zone_clock(z) != clock for z in allowed):
            reasons.setdefault(c["geoname_id"], (c, []))[1].append(
                f"not a zone of {c['country']} ({', '.join(sorted(allowed))})")
        neighbours = [(d, o) for d, o in near(c, NEIGHBOUR_KM) if o["geoname_id"] != c["geoname_id"]][:NEIGHBOURS]
        if len(neighbours) >= 2 and 2 * sum(zone_clock(o["tz"]) == clock for _, o in neighbours) < len(neighbours):
            reasons.setdefault(c["geoname_id"], (c, []))[1].append(
                "neighbours " + ", ".join(f"{o['name']} {o['tz']} {d:.0f} km" for d, o in neighbours))
    for zone, place in sorted(places.items()):
        if zone_clock(zone) is None:
            continue
        for d, c in near(place, ZONE_PLACE_KM):
            if zone_clock(c["tz"]) != zone_clock(zone):
                reasons.setdefault(c["geoname_id"], (c, []))[1].append(f"{d:.0f} km from the main place of {zone}")
    flagged = [(c, why) for gid, (c, why) in reasons.items() if gid not in ZONE_CHECKED]
    for c, why in flagged:
        print(f"zone check: {c['geoname_id']} {c['name']} ({c['country']}, {c['state']}) {c['tz']}: " + "; ".join(why),
              file=sys.stderr)
    return flagged


def keep_old_cities(old_path, rows, mended_places=frozenset()):
    """Every city of the earlier database must still be there, by its coordinates,
    with the same offset and region code; a city whose zone was mended
    (`mended_places`: their coordinates) may have another offset and code now.
    Returns the number missing (printed)."""
    if not os.path.exists(old_path):
        return 0
    old = sqlite3.connect(old_path)
    old_keys = sorted(set(old.execute("SELECT sg, sm, dg, dm, raznica, k FROM goroda")))
    old.close()
    new_keys = {tuple(r[3:9]) for r in rows}
    missing = 0
    for key in old_keys:
        if key in new_keys:
            continue
        if key[:4] in mended_places:
            print("offset or region code changed with the mended zone:", key, file=sys.stderr)
            continue
        missing += 1
        if missing <= 20:
            print("not in the new database:", key, file=sys.stderr)
    return missing


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    out = args[0] if args else os.path.join(here, "..", "data", "NewDB.sqlite")
    country_names = countries()
    ru_names = russian_city_names()
    russify = russian_names.Russifier()
    regions = Regions(russify)

    cities = []
    case_slips = 0
    for c in Geonames().cities():
        if c["country"] in FORMER_USSR:
            c["list_country"] = "RU"
        else:
            c["list_country"] = c["country"]
        if c["list_country"] not in country_names:
            continue
        ru = ru_names.get(c["geoname_id"], "").strip()
        if not ru or russian_names.has_latin(ru):
            ru = russify.name(c["name"], c["country"], c["state"])
        elif catalogue_case_slip(ru, russify.name(c["name"], c["country"], c["state"]), c["name"]):
            ru = russify.name(c["name"], c["country"], c["state"])
            case_slips += 1
        ru = CATALOGUE_NAME_OVERRIDES.get(c["geoname_id"], ru)
        if c["country"] in FORMER_USSR:
            ru = TODAYS_NAMES.get(ru, ru)
        c["ru_name"] = ru
        c["tz"] = ZONE_OVERRIDES.get(c["geoname_id"], c["tz"])
        try:
            zoneinfo.ZoneInfo(c["tz"])
        except Exception:
            print("skipped, unknown time zone:", c["name"], c["tz"], file=sys.stderr)
            continue
        cities.append(c)

    flagged = check_zones(cities)
    if flagged and "--allow-zone-flags" not in sys.argv:
        sys.exit(f"{len(flagged)} cities have a zone unlike their country's or their neighbours' (listed above); "
                 "mend them in ZONE_OVERRIDES or, once looked at and right, list them in ZONE_CHECKED "
                 "(--allow-zone-flags writes the database all the same)")
    cities = drop_repeated_places(cities)
    shown_names(cities, country_names, regions)
    former_rows, namesakes = add_former_names(
        cities, read_former_names(os.path.join(here, "former_ussr_names.tsv")), country_names, regions)
    check_names(cities)

    # Country ids: in the order of the Russian names, skipping the reserved ids.
    used = sorted({c["list_country"] for c in cities}, key=lambda k: collation_key(country_names[k]))
    country_id = {}
    next_id = 1
    for code in used:
        while next_id in RESERVED_COUNTRY_IDS:
            next_id += 1
        country_id[code] = next_id
        next_id += 1

    # City ids: by country, then in the collation's order of the names.
    cities.sort(key=lambda c: (c["list_country"], collation_key(c["ru_name"])))
    if FIRST_CITY_ID + len(cities) - 1 > 32767:
        sys.exit("too many cities for 16-bit ids")

    rows = []
    report = {}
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
                     current_standard(c["tz"]), code, c["tz"]))

    mended = {degrees_minutes(c["lat"]) + degrees_minutes(c["lon"]) for c in cities if c["geoname_id"] in ZONE_OVERRIDES}
    missing = keep_old_cities(out, rows, mended)
    if missing and "--allow-lost-cities" not in sys.argv:
        sys.exit(f"{missing} cities of {out} would be lost or changed; "
                 "--allow-lost-cities writes the database all the same")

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
            k INTEGER NOT NULL,
            tz TEXT);
        CREATE INDEX goroda_country ON goroda(id);
    """)
    db.executemany("INSERT INTO strani(id, strana) VALUES (?, ?)",
                   [(country_id[k], country_names[k]) for k in used])
    db.executemany("INSERT INTO goroda(id, id_un, gorod, sg, sm, dg, dm, raznica, k, tz) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows)
    db.commit()
    db.execute("VACUUM")
    db.close()

    print("countries:", len(used), "cities:", len(rows))
    print("catalogue names in a case form, transcribed instead:", case_slips)
    print("rows of former names:", former_rows, "namesakes marked with their region:", namesakes)
    print("time zone of the former USSR -> region code (weighted disagreement / largest possible, cities):")
    for tz, (code, misses, probes, count) in sorted(report.items(), key=lambda x: (x[1][0], x[0])):
        print(f"  {tz:24} {code:3}  {misses:6.1f}/{probes}  {count}")


if __name__ == "__main__":
    main()
