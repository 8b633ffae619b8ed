#!/usr/bin/env python3
"""Compare the built-in zone tables (src/astro/zone_tables.cpp) with the time-zone
database of the system (python3 zoneinfo, /usr/share/zoneinfo).

For every zone of the former USSR it takes the region code that the city database
generator (tools/make_city_db.py) gives the zone's cities, then lists the months
in which the table's standard offset differs from the zone's standard offset
(summer time removed), from 1924 to 2010; and, from 2011 on, the months in which
the clock offset that the rules give (standard offset, plus an hour in the summer
windows of 2011 and, later, in April to October for the regions that kept summer
time) differs from the zone's clock. Months are probed on their 15th. (From
27 March 2011 on the program takes a picked city's zone from the time-zone
database; the rules after 2011 serve a city without a zone name.)

Only for reading: nothing is written. Usage: tools/zone_tables_check.py
"""
import datetime
import importlib.util
import os
import re
import zoneinfo

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "src", "astro", "zone_tables.cpp")
HEADER = os.path.join(HERE, "..", "src", "astro", "zone_tables.h")

ZONES = """Europe/Moscow Europe/Kaliningrad Europe/Samara Europe/Volgograd Europe/Saratov
Europe/Kirov Europe/Astrakhan Europe/Ulyanovsk Europe/Simferopol Europe/Kyiv Europe/Uzhgorod
Europe/Zaporozhye Europe/Minsk Europe/Vilnius Europe/Riga Europe/Tallinn Europe/Chisinau
Asia/Yekaterinburg Asia/Omsk Asia/Novosibirsk Asia/Barnaul Asia/Tomsk Asia/Novokuznetsk
Asia/Krasnoyarsk Asia/Irkutsk Asia/Chita Asia/Yakutsk Asia/Khandyga Asia/Vladivostok
Asia/Ust-Nera Asia/Sakhalin Asia/Magadan Asia/Srednekolymsk Asia/Kamchatka Asia/Anadyr
Asia/Tbilisi Asia/Yerevan Asia/Baku Asia/Almaty Asia/Qostanay Asia/Qyzylorda Asia/Aqtobe
Asia/Aqtau Asia/Atyrau Asia/Oral Asia/Tashkent Asia/Samarkand Asia/Dushanbe Asia/Bishkek
Asia/Ashgabat""".split()

PERIOD = re.compile(r"\{(\d+), (kAnyEarlierDate|\{(\d+), (\d+), (\d+)\}), (\d+)(?:, C::(\w+))?\}")
SINCE_2014 = re.compile(r"since_2014\((\d+), (\d+)\)")


def read_tables():
    text = open(TABLES, encoding="utf-8").read()
    a_part, rest = text.split("kStandardOffsetPeriodsSince2012", 1)
    periods = {}

    def add(code, start, offset):
        periods.setdefault(code, []).append((start, offset))

    for m in PERIOD.finditer(a_part):
        start = datetime.date(1, 1, 1) if m.group(2) == "kAnyEarlierDate" else \
            datetime.date(int(m.group(3)), int(m.group(4)), int(m.group(5)))
        add(int(m.group(1)), start, int(m.group(6)))
    since = rest.split("using K =", 1)[0]
    for m in PERIOD.finditer(since):
        add(int(m.group(1)), datetime.date(int(m.group(3)), int(m.group(4)), int(m.group(5))), int(m.group(6)))
    for m in SINCE_2014.finditer(since):
        add(int(m.group(1)), datetime.date(2014, 10, 26), int(m.group(2)))
    for code in periods:
        periods[code].sort(key=lambda p: p[0])
    # Comments dropped: the layout markers inside the lists ("// clang-format off") are no numbers.
    header = re.sub(r"//[^\n]*", "", open(HEADER, encoding="utf-8").read())
    summer = [int(x) for x in re.search(r"regions_with_summer_time_after_2011 = \{([^}]*)\}", header).group(1).split(",")]
    window_a = [int(x) for x in re.search(r"summer_window_regions = \{([^}]*)\}", header).group(1).replace("\n", " ")
                .split(",") if x.strip()]
    ended = {int(c): datetime.date(int(y), int(mo), int(d)) for c, y, mo, d in
             re.findall(r"\{\{(\d+), \{(\d+), (\d+), (\d+)\}", header)}
    return periods, summer, ended, window_a


def standard(periods, code, day):
    value = None
    for start, offset in periods[code]:
        if start <= day:
            value = offset
    # Block R of the switch rules: two hours from 1 July 1990 on.
    if code in (9, 12) and day > datetime.date(1990, 7, 1):
        value = 2
    return value


def zone_offsets(zone, day):
    local = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=datetime.timezone.utc).astimezone(zone)
    dst = local.dst() or datetime.timedelta(0)
    return (local.utcoffset() - dst).total_seconds() / 3600, local.utcoffset().total_seconds() / 3600


def intervals(months):
    """Consecutive (year, month, table, zone) entries grouped into ranges."""
    out = []
    for y, m, t, z in months:
        if out and out[-1][3] == (t, z) and (out[-1][1][0] * 12 + out[-1][1][1] + 1 == y * 12 + m):
            out[-1][1] = (y, m)
        else:
            out.append([(y, m), (y, m), None, (t, z)])
    return ["%04d-%02d..%04d-%02d table %s, tz %g" % (a[0], a[1], b[0], b[1], tz[0], tz[1]) for a, b, _, tz in out]


def summary(months):
    """Entries with the same pair of offsets: the first and last month and the count."""
    groups = {}
    for y, m, t, z in months:
        groups.setdefault((t, z), []).append((y, m))
    return ["%04d-%02d..%04d-%02d (%d months) table %s, tz %g" % (v[0][0], v[0][1], v[-1][0], v[-1][1], len(v), t, z)
            for (t, z), v in sorted(groups.items(), key=lambda kv: kv[1][0])]


def region_code_of(zone_name):
    module_spec = importlib.util.spec_from_file_location("make_city_db", os.path.join(HERE, "make_city_db.py"))
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return module.best_region_code(zone_name)[0]


def main():
    periods, summer, ended, window_a = read_tables()
    for name in ZONES:
        zone = zoneinfo.ZoneInfo(name)
        code = region_code_of(name)
        before, after = [], []
        for year in range(1924, 2026):
            for month in range(1, 13):
                day = datetime.date(year, month, 15)
                std, clock = zone_offsets(zone, day)
                t = standard(periods, code, day)
                if year <= 2010:
                    if t is not None and t != std:
                        before.append((year, month, t, std))
                    continue
                if year == 2011:
                    # Summer windows A (April to December) and B (April to October).
                    dst = 4 <= month <= 10 or (month > 10 and code in window_a)
                else:
                    keeps = code in summer and not (code in ended and day >= ended[code])
                    dst = keeps and 4 <= month <= 10
                rule_clock = t + (1 if dst else 0)
                if rule_clock != clock:
                    after.append((year, month, rule_clock, clock))
        print("%s -> region %d" % (name, code))
        for line in intervals(before):
            print("   standard " + line)
        for line in summary(after):
            print("   clock    " + line)


if __name__ == "__main__":
    main()
