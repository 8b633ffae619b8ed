#!/usr/bin/env python3
"""Audit what Vortanel tells of the clock of births typed by hand.

Types births with zones of many kinds, runs the program's notices for them
(the `typed_clock_claims` program, built beside the tests) and judges every
claim a notice makes, and every claim it should have made, with the judge of
judge.py: the history of each zone's clock and standard read on its own from
the system's tzdata.zi (checked here against the binary zone files through
Python's zoneinfo), never the program's rule. The parts:

  births  some 1,100 births across the world and 1845-2030 (places of the
          shipped city table, and places near the main places of the
          database's zones), each typed with a zone of some kind;
  sweep   the main place of each former-Soviet zone, the 15th at noon of each
          month in which its clock or its Zone line changed, and the month after;
  belts   Kaliningrad every month of 1945-1946, and every Zone line of the
          former-Soviet zones whose standard less an hour is not the zone's
          Soviet belt, January and July of each of its years;
  strip   the western strip of every Soviet republic (its westernmost places
          in the city table, and the places named below), the 15th at noon of
          each month of 1988-1992;
  days    every day on which the clock or the Zone line of a Soviet zone (to
          1991) or a Russian one changed, every half hour from 00:00 to 03:00;
  winters every saving kept through a whole winter under one Zone line, and
          every line whose negative saving does, in every zone: mid-winter of
          each of its winters and the 15th of its first and last months, at
          noon; the summer time beside such savings under the same line (the
          war's double summers, Britain's summer of 1945 after them): the 15th
          of each of its months, at noon; and every line with a negative saving (Ireland, Namibia,
          Morocco, Western Sahara, Prague): January and July of each year, and
          noon of the days either side of each change;
  lines   every zone's main place in the middle of each of its Zone lines
          since 1900 and the day after its last change of clock (the Zone line
          the database's look-up gives is judged).

  issue   the births named in the issues of the decree hour told where it had
          ended, of summer time and whole winters, and of births after 2040,
          each with the zone it was typed with there.

Each part prints its counts: the false claims and the missing ones by kind,
the true ones, and the births the judge cannot judge, with why; then the
first false and missing ones of each kind.

Usage:
  tools/typed_clock_audit/audit.py [--claims build/typed_clock_claims]
                                   [--births 900] [--seed 1] [--list 6]
                                   [--parts births,sweep,...] [--decree-history]
--decree-history prints, for each former-Soviet zone, where the judge holds
the decree hour and on which belt, and nothing else. The exit status is 1 where
a claim is false or missing, 2 where the judge's reading of tzdata.zi
disagrees with the zone files.
"""
import argparse
import datetime as dt
import math
import os
import random
import sqlite3
import subprocess
import sys
import zoneinfo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import judge as J  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ZONEINFO = "/usr/share/zoneinfo"
HOUR = 3600

# Places of the western strips that the city table lacks, or that the issue of
# the decree hour named (degrees, north and east positive).
WESTERN_PLACES = [
    ("Клайпеда", 55.717, 21.117, "Europe/Vilnius"), ("Паланга", 55.917, 21.067, "Europe/Vilnius"),
    ("Шилуте", 55.350, 21.483, "Europe/Vilnius"), ("Тельшяй", 55.983, 22.250, "Europe/Vilnius"),
    ("Мажейкяй", 56.317, 22.333, "Europe/Vilnius"), ("Таураге", 55.250, 22.283, "Europe/Vilnius"),
    ("Лиепая", 56.500, 21.017, "Europe/Riga"), ("Вентспилс", 57.400, 21.567, "Europe/Riga"),
    ("Кулдига", 56.967, 21.967, "Europe/Riga"), ("Курессааре", 58.250, 22.483, "Europe/Tallinn"),
    ("Ужгород", 48.617, 22.300, "Europe/Kyiv"), ("Чоп", 48.433, 22.200, "Europe/Kyiv"),
    ("Перечин", 48.733, 22.467, "Europe/Kyiv"), ("Львов", 49.833, 24.017, "Europe/Kyiv"),
    ("Калининград", 54.717, 20.517, "Europe/Kaliningrad"),
]


# ---------------------------------------------------------------- the world

class World:
    def __init__(self):
        with open(os.path.join(ZONEINFO, "tzdata.zi"), encoding="utf-8") as f:
            self.db = J.Database(f.read(), J.zone_tables(ZONEINFO))
        self.judge = J.Judge(self.db)
        self.tables = self.db.tables

    def soviet(self, zone):
        return bool(self.tables.get(self.db.canonical(zone), (set(), None))[0] & J.SOVIET)

    def history(self, zone):
        return self.db.history(zone)

    def check_reading(self):
        """Where the reading of tzdata.zi here gives another clock than the zone files, for some
        instants of each period of each zone (1900-2037): a list of disagreements."""
        out = []
        for name in sorted(self.db.zones):
            try:
                z = zoneinfo.ZoneInfo(name)
            except zoneinfo.ZoneInfoNotFoundError:
                continue
            for p in self.history(name).periods:
                for t in ([p.start + 1] if p.start is not None else []) + ([p.end - 1] if p.end is not None else []):
                    if -2208988800 <= t <= 2145916800:
                        off = dt.datetime.fromtimestamp(t, dt.timezone.utc).astimezone(z).utcoffset().total_seconds()
                        if off != p.clock:
                            out.append("%s at %s: the zone file %s, the reading here %s" % (
                                name, J.date_of(t), J.hours_text(off), J.hours_text(p.clock)))
        return out

    def main_places(self, soviet_only=False):
        for zone, (countries, main) in sorted(self.tables.items()):
            if main and zone in self.db.zones and (not soviet_only or countries & J.SOVIET):
                yield zone, main


def region_of(world, zone):
    if world.soviet(zone):
        return "former USSR"
    return {"Europe": "Europe", "America": "Americas", "Asia": "Asia", "Australia": "Australia",
            "Africa": "Africa"}.get(zone.split("/")[0])


REGIONS = ["former USSR", "Europe", "Americas", "Asia", "Australia", "Africa"]


def city_rows():
    db = sqlite3.connect(os.path.join(ROOT, "data", "NewDB.sqlite"))
    for name, sg, sm, dg, dm, tz in db.execute(
            "SELECT gorod, sg, sm, dg, dm, tz FROM goroda WHERE tz <> '' AND id_un >= 7113"):
        lat = sg + math.copysign(sm, sg if sg else sm) / 60
        lon = dg + math.copysign(dm, dg if dg else dm) / 60
        yield name, lat, lon, tz


def offset_place(rng, lat, lon, km_away):
    bearing = rng.uniform(0, 2 * math.pi)
    dlat = km_away * math.cos(bearing) / 111.2
    dlon = km_away * math.sin(bearing) / (111.2 * max(0.2, math.cos(math.radians(lat))))
    return lat + dlat, lon + dlon


def zone_boxes(offset_seconds):
    """The hours and minutes boxes as a user types a zone: the minutes carry the sign only at 0 hours."""
    total = round(offset_seconds / 60)
    h, m = divmod(abs(total), 60)
    sign = -1 if total < 0 else 1
    if h == 0:
        return "0", str(sign * m)
    return str(sign * h), str(m)


def clamp(seconds):
    return max(-14 * HOUR, min(14 * HOUR, round(seconds / 60) * 60))


def belt_of(world, zone, lon):
    """The belt a user may take for the place: the zone's Soviet belt, else its longitude's."""
    d = world.history(zone).decree
    if d is not None and d.soviet_belt is not None:
        return d.soviet_belt
    return round(lon / 15) * HOUR


def typed_kinds(world, zone, lat, lon, local, rng):
    t = world.judge.truth(zone, lat, lon, local)
    clock, std = (t.own_mean, t.own_mean) if t.lmt else (t.clock, t.standard)
    belt = belt_of(world, zone, lon)
    choices = {
        "clock": clock, "standard": std, "clock-1": clock - HOUR, "clock+1": clock + HOUR,
        "belt": belt, "belt+1": belt + HOUR, "other side": t.other,
        "line belt": t.line.stdoff - HOUR,
        "minutes": rng.choice([19800, 20700, 34200, -12600, -1800, 16200, 7260]),
        "own mean": t.own_mean, "any": rng.randint(-12, 14) * HOUR,
    }
    name = rng.choice(sorted(choices))
    return name, clamp(choices[name])


def typed_set(world, zone, lat, lon, local, with_clock=False):
    """The zones the systematic parts type: the belts a user may take (the zone's Soviet belt,
    the one it rose from in 1992, the longitude's), the clock and the standard less an hour."""
    t = world.judge.truth(zone, lat, lon, local)
    out = {belt_of(world, zone, lon), round(lon / 15) * HOUR, t.clock - HOUR, t.standard - HOUR}
    d = world.history(zone).decree
    if d is not None and d.gap_belt is not None:
        out.add(d.gap_belt)
    if with_clock:
        out.add(t.clock)
    return sorted({clamp(x) for x in out})


def clock_changes(history, first_year, last_year):
    """The local dates on which the zone's clock or Zone line changed, in the years given."""
    out = set()
    for a, b in zip(history.periods, history.periods[1:]):
        if b.start is None:
            continue
        if a.clock == b.clock and a.line is b.line:
            continue
        for off in (a.clock, b.clock):
            day = J.date_of(b.start + off).date()
            if first_year <= day.year <= last_year:
                out.add(day)
    return sorted(out)


# ---------------------------------------------------------------- the parts

def draw(world, count, rng):
    by_region = {r: [] for r in REGIONS}
    for name, lat, lon, tz in city_rows():
        if world.db.knows(tz):
            region = region_of(world, world.db.canonical(tz))
            if region:
                by_region[region].append((name, lat, lon, tz))
    births = []
    per = count // len(REGIONS)
    for region in REGIONS:
        for _ in range(per):
            name, lat, lon, zone = rng.choice(by_region[region])
            births.append(("city", name, lat, lon, zone))
    # Near the main places, where the history before 1970 is known, and just out of it.
    mains = [(z, m) for z, m in world.main_places() if region_of(world, z)]
    for _ in range(count // 4):
        zone, main = rng.choice(mains)
        away = rng.choice([0, 5, 12, 20, 30, 60])
        lat, lon = offset_place(rng, main[0], main[1], away)
        births.append(("main place %d km" % away, zone, lat, lon, zone))
    out = []
    for kind, name, lat, lon, zone in births:
        year = rng.choice([rng.randint(1845, 2030), rng.randint(1900, 2030), rng.randint(1920, 1995)])
        local = dt.datetime(year, rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 23), rng.randint(0, 59))
        if rng.random() < 0.15:  # at a switch of the clocks
            h = world.history(zone)
            switches = [(a, b) for a, b in zip(h.periods, h.periods[1:])
                        if b.start is not None and a.clock != b.clock and 1916 <= J.date_of(b.start).year <= 2030]
            if switches:
                a, b = rng.choice(switches)
                lo = b.start + min(a.clock, b.clock)
                local = J.date_of(lo + abs(b.clock - a.clock) // 2).replace(second=0)
        typed_name, typed = typed_kinds(world, zone, lat, lon, local, rng)
        out.append(((name, lat, lon, local), typed, typed_name))
    return out


def expand(world, births, with_clock=False):
    """Each birth (name, lat, lon, zone, local) with each zone of typed_set."""
    out = []
    for name, lat, lon, zone, local in births:
        for typed in typed_set(world, zone, lat, lon, local, with_clock):
            out.append(((name, lat, lon, local), typed, None))
    return out


def sweep(world):
    births = []
    for zone, main in world.main_places(soviet_only=True):
        months = {(d.year, d.month) for d in clock_changes(world.history(zone), 1924, 2030)}
        for y, m in sorted(months):
            for yy, mm in ((y, m), (y + (m == 12), m % 12 + 1)):
                births.append((zone, main[0], main[1], zone, dt.datetime(yy, mm, 15, 12)))
    return expand(world, births)


def belts(world):
    births = []
    kaliningrad = world.tables["Europe/Kaliningrad"][1]
    for y in (1945, 1946):
        for m in range(1, 13):
            births.append(("Europe/Kaliningrad", kaliningrad[0], kaliningrad[1], "Europe/Kaliningrad",
                           dt.datetime(y, m, 15, 12)))
    for d in (6, 8):
        births.append(("Europe/Kaliningrad", kaliningrad[0], kaliningrad[1], "Europe/Kaliningrad",
                       dt.datetime(1946, 4, d, 12)))
    for zone, main in world.main_places(soviet_only=True):
        h = world.history(zone)
        if h.decree.soviet_belt is None:
            continue
        spans = {}
        for p in h.periods:
            if p.start is not None and J.date_of(p.start).year >= 1930 and \
                    p.line.stdoff - HOUR != h.decree.soviet_belt:
                a, b = spans.get(id(p.line), (p.start, p.end))
                spans[id(p.line)] = (min(a, p.start), b if p.end is None or b is None else max(b, p.end))
        for a, b in spans.values():
            start = J.date_of(a)
            end = J.date_of(b) if b is not None else dt.datetime(2031, 1, 1)
            for y in range(start.year, min(end.year, 2030) + 1):
                for m in (1, 7):
                    when = dt.datetime(y, m, 15, 12)
                    if start <= when < end:
                        births.append((zone, main[0], main[1], zone, when))
    return expand(world, births)


def strip(world, per_zone=3, per_country=5):
    """The westernmost places of each Soviet republic (of each zone, for Russia) in the city
    table, and the named places."""
    by_key = {}
    for name, lat, lon, tz in city_rows():
        if not world.db.knows(tz):
            continue
        zone = world.db.canonical(tz)
        countries = world.tables.get(zone, (set(), None))[0]
        if not countries & J.SOVIET:
            continue
        key = zone if "RU" in countries else min(countries)
        by_key.setdefault(key, []).append((lon, name, lat, tz))
    places = []
    for key, rows in sorted(by_key.items()):
        rows.sort()
        for lon, name, lat, tz in rows[:per_zone if "/" in key else per_country]:
            places.append((name, lat, lon, world.db.canonical(tz)))
    places += WESTERN_PLACES
    births = []
    for name, lat, lon, zone in places:
        for y in range(1988, 1993):
            for m in range(1, 13):
                births.append((name, lat, lon, zone, dt.datetime(y, m, 15, 12)))
    return expand(world, births)


def days(world):
    births = []
    for zone, main in world.main_places(soviet_only=True):
        h = world.history(zone)
        russian = h.countries == {"RU"}
        for day in clock_changes(h, 1919, 2030):
            if day.year > 1991 and not russian:
                continue
            for half in range(7):
                local = dt.datetime(day.year, day.month, day.day) + dt.timedelta(minutes=30 * half)
                births.append((zone, main[0], main[1], zone, local))
    return expand(world, births, with_clock=True)


def winters(world):
    births = []
    for zone, main in world.main_places():
        h = world.history(zone)
        spans = []
        i = 0
        n = len(h.periods)
        while i < n:
            p = h.periods[i]
            j = i
            if p.save > 0:
                while j + 1 < n and h.periods[j + 1].line is p.line and h.periods[j + 1].save == p.save:
                    j += 1
                if not h.summer[i] and p.start is not None:
                    spans.append((p.start, h.periods[j].end, p.clock))
            elif p.save < 0 and h.standard[i] == p.clock and p.start is not None:
                spans.append((p.start, p.end, p.clock))
            i = j + 1
        # The summers beside such savings, under the same line (the double summers of the war, and
        # Britain's summer of 1945 after its last one): the 15th of each of their months, at noon.
        year_round_lines = {id(h.periods[i].line) for i in range(n) if h.periods[i].save > 0 and not h.summer[i]}
        beside = []
        for i, p in enumerate(h.periods):
            if p.save > 0 and h.summer[i] and id(p.line) in year_round_lines and p.start is not None:
                beside.append((p.start, p.end, p.clock))
        whens = set()
        for a, b, clock in beside:
            start = J.date_of(a + clock)
            end = J.date_of(b + clock) if b is not None else dt.datetime(2031, 1, 1)
            month = dt.datetime(start.year, start.month, 15, 12)
            while month < end and month.year <= 2030:
                if start <= month:
                    whens.add(month)
                month = dt.datetime(month.year + month.month // 12, month.month % 12 + 1, 15, 12)
        for a, b, clock in spans:
            start = J.date_of(a + clock)
            end = J.date_of(b + clock) if b is not None else dt.datetime(2031, 1, 1)
            for when in [dt.datetime(start.year, start.month, 15, 12), dt.datetime(end.year, end.month, 15, 12)] + \
                    [dt.datetime(y, 7 if h.south else 1, 15, 12) for y in range(start.year, min(end.year, 2030) + 1)]:
                if start <= when < end:
                    whens.add(when)
        # Lines with a negative saving: January and July of each year, and either side of each change.
        negative = {id(p.line) for p in h.periods if p.save < 0}
        for k, p in enumerate(h.periods):
            if id(p.line) not in negative or p.start is None:
                continue
            day = J.date_of(p.start + p.clock).replace(hour=12, minute=0, second=0)
            whens.update({day - dt.timedelta(days=1), day + dt.timedelta(days=1)})
            end = J.date_of(p.end + p.clock) if p.end is not None else dt.datetime(2031, 1, 1)
            for y in range(day.year, min(end.year, 2030) + 1):
                for m in (1, 7):
                    if day <= dt.datetime(y, m, 15, 12) < end:
                        whens.add(dt.datetime(y, m, 15, 12))
        births += [(zone, main[0], main[1], zone, when) for when in sorted(whens) if 1900 <= when.year <= 2030]
    return expand(world, births)


def lines(world):
    births = []
    for zone, main in world.main_places():
        h = world.history(zone)
        whens = set()
        changes = [b.start for a, b in zip(h.periods, h.periods[1:]) if b.start is not None and a.clock != b.clock]
        if changes:
            whens.add(J.date_of(changes[-1] + h.at(changes[-1]).clock + J.DAY).replace(hour=12, minute=0, second=0))
        bounds = []
        for a, b in zip(h.periods, h.periods[1:]):
            if a.line is not b.line and b.start is not None:
                bounds.append(b.start)
        for a, b in zip(bounds, bounds[1:] + [None]):
            mid = a + (b - a) // 2 if b is not None else a + 400 * J.DAY
            when = J.date_of(mid + h.at(mid).clock).replace(hour=12, minute=0, second=0)
            if 1900 <= when.year <= 2030:
                whens.add(when)
        for when in sorted(whens):
            if when.year <= 2030:
                t = world.judge.truth(zone, main[0], main[1], when)
                births.append(((zone, main[0], main[1], when), clamp(t.told_clock), None))
    return births


# The births of the issues that found the decree hour told where it had ended, summer
# time told all winter or missed beside such a winter, the Zone line after a zone's
# last switch misread, and the clock of births after 2040 misjudged: place, degrees,
# local time, the zone typed (hours).
ISSUE_BIRTHS = [
    ("Клайпеда", 55.717, 21.117, (1990, 1, 15, 12, 0), 1), ("Паланга", 55.917, 21.067, (1990, 6, 15, 12, 0), 1),
    ("Шилуте", 55.350, 21.483, (1991, 3, 15, 12, 0), 1), ("Тельшяй", 55.983, 22.250, (1989, 5, 15, 12, 0), 1),
    ("Мажейкяй", 56.317, 22.333, (1990, 1, 15, 12, 0), 1), ("Таураге", 55.250, 22.283, (1990, 1, 15, 12, 0), 1),
    ("Лиепая", 56.500, 21.017, (1989, 5, 15, 12, 0), 1), ("Вентспилс", 57.400, 21.567, (1989, 8, 15, 12, 0), 1),
    ("Кулдига", 56.967, 21.967, (1989, 4, 15, 12, 0), 1), ("Курессааре", 58.250, 22.483, (1989, 6, 15, 12, 0), 1),
    ("Ужгород", 48.617, 22.300, (1990, 12, 15, 12, 0), 1), ("Чоп", 48.433, 22.200, (1991, 2, 15, 12, 0), 1),
    ("Перечин", 48.733, 22.467, (1990, 8, 15, 12, 0), 1),
    ("Москва", 55.756, 37.617, (2014, 10, 26, 0, 30), 3), ("Сургут", 61.250, 73.417, (2014, 10, 26, 0, 30), 5),
    ("Новосибирск", 55.033, 82.917, (2014, 10, 26, 0, 30), 6), ("Якутск", 62.000, 129.667, (2014, 10, 26, 0, 30), 9),
    ("Волгоград", 48.733, 44.417, (2014, 10, 26, 0, 30), 3), ("Москва", 55.756, 37.617, (1991, 3, 31, 0, 30), 2),
    ("Новосибирск", 55.033, 82.917, (1991, 3, 31, 0, 30), 6), ("Москва", 55.756, 37.617, (2011, 3, 27, 0, 30), 2),
    ("Кишинев", 47.000, 28.833, (1941, 1, 15, 12, 0), 2), ("Львов", 49.833, 24.017, (1991, 1, 15, 12, 0), 2),
    ("Ужгород", 48.617, 22.300, (1991, 1, 15, 12, 0), 2), ("Касабланка", 33.650, -7.583, (2020, 1, 15, 12, 0), 0),
    ("Касабланка", 33.650, -7.583, (2019, 1, 15, 12, 0), 0), ("Блан-Саблон", 51.417, -57.117, (1960, 1, 15, 12, 0), -4),
    ("Ташкент", 41.333, 69.300, (1991, 11, 8, 12, 0), 5), ("Калининград", 54.717, 20.500, (1945, 7, 15, 12, 0), 1),
    ("Усть-Нера", 64.567, 143.200, (1985, 1, 15, 12, 0), 10),
    # Britain's summer of 1945 after its last double summer, and the war's winter before it.
    ("Лондон", 51.500, -0.117, (1945, 8, 15, 12, 0), 0), ("Лондон", 51.500, -0.117, (1945, 1, 15, 12, 0), 0),
    # Savings from 0 h of 1 December, the clocks going to 1 h, kept through the winter: no summer
    # time; Boa Vista's of 1952-53 ended at 0 h of 1 March, back to 23 h of 28 February. Istanbul's
    # summer of 1940, before its winter saving, and Boa Vista's winter of 1966-67 from 1 November.
    ("Стамбул", 41.017, 28.967, (1941, 1, 15, 12, 0), 2), ("Стамбул", 41.017, 28.967, (1940, 8, 15, 12, 0), 2),
    ("Боа-Виста", 2.817, -60.667, (1950, 1, 15, 12, 0), -4), ("Боа-Виста", 2.817, -60.667, (1951, 1, 15, 12, 0), -4),
    ("Боа-Виста", 2.817, -60.667, (1952, 1, 15, 12, 0), -4), ("Боа-Виста", 2.817, -60.667, (1953, 1, 15, 12, 0), -4),
    ("Боа-Виста", 2.817, -60.667, (1953, 2, 28, 12, 0), -4), ("Боа-Виста", 2.817, -60.667, (1966, 1, 15, 12, 0), -4),
    ("Боа-Виста", 2.817, -60.667, (1967, 1, 15, 12, 0), -4), ("Фритаун", 8.483, -13.233, (1933, 1, 15, 12, 0), -1),
    # Past the years the judge once followed the rules to: Sydney's winter and summer of 2045,
    # Morocco's Ramadan of 2045, and Troll's saving of two hours, kept through each southern winter.
    ("Сидней", -33.867, 151.217, (2045, 7, 15, 12, 0), 10), ("Сидней", -33.867, 151.217, (2045, 1, 15, 12, 0), 10),
    ("Касабланка", 33.650, -7.583, (2045, 7, 15, 12, 0), 1),
    # Morocco's +1 of 2061 and its Ramadan then, judged before its births of 2019 and 2020: the
    # judge once cut the Ramadan of 2063-64 open where it stopped following the rules, held it a
    # whole winter, and from then on every Moroccan summer since 2018 summer time over +0.
    ("Касабланка", 33.650, -7.583, (2061, 7, 15, 12, 0), 0), ("Касабланка", 33.650, -7.583, (2061, 1, 20, 12, 0), 1),
    ("Касабланка", 33.650, -7.583, (2020, 7, 15, 12, 0), 0), ("Касабланка", 33.650, -7.583, (2019, 7, 15, 12, 0), 0),
] + [("Тролль", -72.011, 2.535, (year, 7, 15, 12, 0), 0) for year in range(2041, 2071)]


def issue(world):
    return [((name, lat, lon, dt.datetime(*when)), hours * HOUR, None) for name, lat, lon, when, hours in ISSUE_BIRTHS]


PARTS = {
    "issue": issue, "births": None, "sweep": sweep, "belts": belts,
    "strip": strip,
    "days": days, "winters": winters, "lines": lines,
}


# ---------------------------------------------------------------- running

def run_claims(program, rows):
    text = "".join("%d %.6f %.6f %d %d %d %d %d %s %s\n" % (
        i, lat, lon, local.year, local.month, local.day, local.hour, local.minute, *zone_boxes(typed))
        for i, ((_, lat, lon, local), typed, _) in enumerate(rows))
    done = subprocess.run([program], input=text, capture_output=True, text=True, check=True)
    out = {}
    for line in done.stdout.splitlines():
        fields = line.split("\t")
        told = None
        if fields[2] != "-":
            stdoff, rules, until = fields[2].split("|")
            told = (int(stdoff), rules, None if until == "-" else int(until))
        out[int(fields[0])] = (fields[1], told, fields[3:])
    return out


def is_false(verdict):
    return verdict.startswith("false") or verdict.startswith("missing")


def run_part(world, program, part, rows, listed_per_kind):
    claims = run_claims(program, rows)
    counts, listed, years = {}, {}, []
    for i, ((name, lat, lon, local), typed, _) in enumerate(rows):
        area, line_told, notices = claims[i]
        if area == "-" or not world.db.knows(area):
            verdicts = [("unjudgeable: the program found no zone known to the database for the place", "")]
        else:
            t = world.judge.truth(area, lat, lon, local)
            verdicts = J.judge_birth(world.judge, t, typed, notices, line_told)
        years.append(local.year)
        for verdict, why in verdicts:
            counts[verdict] = counts.get(verdict, 0) + 1
            if is_false(verdict) and len(listed.setdefault(verdict, [])) < listed_per_kind:
                listed[verdict].append("%s (%s) %.3f %.3f %s typed %s %s: %s\n      %s" % (
                    name, area, lat, lon, local.strftime("%d.%m.%Y %H:%M"), *zone_boxes(typed), why,
                    " | ".join(notices) or "(nothing told)"))
    false = {k: v for k, v in counts.items() if k.startswith("false")}
    missing = {k: v for k, v in counts.items() if k.startswith("missing")}
    unjudgeable = {k: v for k, v in counts.items() if k.startswith("unjudgeable")}
    right = {k: v for k, v in counts.items() if not is_false(k) and not k.startswith("unjudgeable")}
    print("== %s: %d births, %d-%d" % (part, len(rows), min(years), max(years)))
    print("  false %d%s" % (sum(false.values()), "".join("\n    %-22s %d" % kv for kv in sorted(false.items()))))
    print("  missing %d%s" % (sum(missing.values()), "".join("\n    %-22s %d" % kv for kv in sorted(missing.items()))))
    print("  right %d: %s" % (sum(right.values()), ", ".join("%s %d" % kv for kv in sorted(right.items()))))
    print("  unjudgeable %d%s" % (sum(unjudgeable.values()),
                                  "".join("\n    %d  %s" % (v, k[len("unjudgeable: "):])
                                          for k, v in sorted(unjudgeable.items()))))
    for verdict in sorted(listed):
        for line in listed[verdict]:
            print("  %s: %s" % (verdict, line))
    return sum(false.values()), sum(missing.values())


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--claims", default=os.path.join(ROOT, "build", "typed_clock_claims"))
    p.add_argument("--births", type=int, default=900)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--list", type=int, default=6, help="false and missing claims listed of each kind")
    p.add_argument("--parts", default=",".join(PARTS))
    p.add_argument("--decree-history", action="store_true")
    args = p.parse_args()
    world = World()
    if args.decree_history:
        for zone, _ in world.main_places(soviet_only=True):
            d = world.history(zone).decree
            print("%s: Soviet belt %s, the belt Russia's 1992 return rose from %s" % (
                zone, J.hours_text(d.soviet_belt), J.hours_text(d.gap_belt)))
            for when, std, what in d.timeline():
                print("  from %s UT  standard %s  %s" % (when.strftime("%Y-%m-%d %H:%M"), std, what))
        return 0
    disagreements = world.check_reading() + J.check_history(world.db)
    for d in disagreements:
        print("READING: " + d)
    rng = random.Random(args.seed)
    totals = {}
    for part in args.parts.split(","):
        rows = draw(world, args.births, rng) if part == "births" else PARTS[part](world)
        totals[part] = run_part(world, args.claims, part, rows, args.list)
    print("== all parts: false %d, missing %d (%s)" % (
        sum(f for f, _ in totals.values()), sum(m for _, m in totals.values()),
        ", ".join("%s %d/%d" % (k, f, m) for k, (f, m) in totals.items())))
    if disagreements:
        return 2
    return 1 if any(f or m for f, m in totals.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
