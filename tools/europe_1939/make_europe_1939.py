#!/usr/bin/env python3
"""Writes the description of the campaign "Europe 1939" (campaign.txt,
map.txt and the scripts under Scripts/) into data/campaigns/europe_1939.

Usage: make_europe_1939.py <countries-50m GeoJSON> [campaign folder]

The GeoJSON holds Natural Earth's 1:50m country outlines (public domain);
`npm install world-atlas topojson-client` gives them as TopoJSON, and
topojson-client's `feature` turns that into GeoJSON. Everything else (the
borders of 1939, terrain, weather, places, forces and scripts) is in the
tables of this folder, so the map is changed by editing them and running
this script again."""

import os
import string
import sys
import textwrap
from collections import deque

import features
import forces
import geography as g
import places
import scripts


def nearest(start, fits, limit=12):
    """The first hex from start, ring by ring, that fits."""
    seen = {start}
    queue = deque([(start, 0)])
    while queue:
        (x, y), d = queue.popleft()
        if fits(x, y):
            return x, y
        if d == limit:
            continue
        for n in g.all_neighbours(x, y):
            if n not in seen:
                seen.add(n)
                queue.append((n, d + 1))
    return None


class Campaign:
    def __init__(self, owners):
        self.owners = owners
        self.resources = [["."] * g.WIDTH for _ in range(g.HEIGHT)]
        self.units = [["."] * g.WIDTH for _ in range(g.HEIGHT)]
        self.named = {}  # place name -> (x, y)

    def put_resource(self, name, lat, lon, letter, country=None, port=False):
        start = g.hex_at(lat, lon)
        owner = country or self.owners[start[1]][start[0]] or None
        # Only oil fields and mines may stand on the map's edge.
        edge_allowed = places.RESOURCE_LEGEND[letter][0] in (1, 2)

        def fits(x, y):
            if self.resources[y][x] != "." or not self.owners[y][x] or g.gap(x, y):
                return False
            if g.edge(x, y) and not edge_allowed:
                return False
            if owner and self.owners[y][x] != owner:
                return False
            return not port or g.coast(self.owners, x, y)

        found = nearest(start, fits)
        if not found:
            raise SystemExit("no place for " + name)
        self.resources[found[1]][found[0]] = letter
        self.named[name] = found
        return found

    def place_resources(self):
        for country, (name, lat, lon) in places.CAPITALS.items():
            self.put_resource(name, lat, lon, places.capital_letter(country), country)
        for name, lat, lon, industrial in places.CITIES:
            x, y = g.hex_at(lat, lon)
            owner = self.owners[y][x]
            self.put_resource(name, lat, lon, places.city_letter(owner, industrial), owner or None)
        for name, lat, lon in places.PORTS:
            self.put_resource(name, lat, lon, "p", None, port=True)
        for name, lat, lon in places.MINES:
            self.put_resource(name, lat, lon, "m")
        for name, lat, lon in places.OIL:
            self.put_resource(name, lat, lon, "o")
        for name, lat, lon in places.FORTRESSES:
            self.put_resource(name, lat, lon, "q")
        for letter, line in places.FORTIFICATIONS:
            for a, b in zip(line, line[1:]):
                for i in range(4):
                    lat = a[0] + (b[0] - a[0]) * i / 4
                    lon = a[1] + (b[1] - a[1]) * i / 4
                    x, y = g.hex_at(lat, lon)
                    if self.owners[y][x] and self.resources[y][x] == "." and not g.edge(x, y) and not g.gap(x, y):
                        self.resources[y][x] = letter

    def place_units(self):
        letters = iter(c for c in string.ascii_letters + string.digits + "!\"#$%&'()*+,-/:;<=>?@^_`{|}~")
        legend = {}
        for country, unit_type, count, lat, lon, land_of in forces.FORCES:
            key = (country, unit_type)
            if key not in legend:
                legend[key] = next(letters)
            on = country if land_of is None else land_of
            naval = unit_type >= 9

            def fits(x, y):
                if self.units[y][x] != "." or g.gap(x, y) or g.edge(x, y):
                    return False
                if naval:
                    return self.owners[y][x] == 0
                return self.owners[y][x] == on

            for _ in range(count):
                found = nearest(g.hex_at(lat, lon), fits, limit=30)
                if not found:
                    raise SystemExit("no place for a unit of country %d type %d" % key)
                self.units[found[1]][found[0]] = legend[key]
        return legend


def campaign_text(legend):
    lines = [
        "; Europe 1939: the whole war in Europe, North Africa and the Middle East",
        "; from the invasion of Poland. Written by tools/europe_1939; edit the",
        "; tables there and run it again.",
        "name: Europe 1939",
        "description: The Second World War in Europe from September 1939: Germany against Poland, "
        "France and the United Kingdom, with Italy, the Soviet Union, the United States and every minor "
        "country waiting to take sides.",
        "start: 1939/09/01",
        "end: 1945/12/31",
        "center: 60,28",
    ]
    for name, climate, land, sea in features.WEATHER_ZONES:
        lines.append("weather: %s %d %s %s" % (name, climate, " ".join(land), " ".join(sea)))
    lines.append("")
    lines.append("; letter, country id, side (0 neutral, 1 Axis, 2 Allies), activation, parent")
    for country, (letter, side, activation, parent, _) in sorted(forces.COUNTRIES.items()):
        lines.append("country: %s %d %d %d%s" % (letter, country, side, activation, " %d" % parent if parent else ""))
    for country, (letter, *_rest) in sorted(forces.COUNTRIES.items()):
        if country > 6:
            axis, allied = forces.PATRONS.get(country, (5, 1))
            lines.append("patrons: %s %d %d" % (letter, axis, allied))
    for country, holder in sorted(forces.ANNEXED.items()):
        lines.append("annexed: %d %d" % (country, holder))
    lines.append("")
    lines.extend("; " + line for line in textwrap.wrap(forces.ECONOMY_WHY, 74))
    for country, (mpp, modifier) in sorted(forces.ECONOMY.items()):
        lines.append("economy: %s %d %d" % (forces.COUNTRIES[country][0], mpp, modifier))
    lines.append("; Every country has the rule values of a new campaign in the editor (5 HQ")
    lines.append("; attachments within 5 hexes for a major, 3 within 3 for a minor,")
    lines.append("; cooperative, build penalty 10 for a major and 50 for a minor,")
    lines.append("; fortification delay 30, occupation efficiency 80)" + (" but these:" if forces.COUNTRY_VALUES else "."))
    for key, value, countries, why in forces.COUNTRY_VALUES:
        lines.extend("; " + line for line in textwrap.wrap(why, 74))
        for country in countries:
            lines.append("%s: %s %d" % (key, forces.COUNTRIES[country][0], value))
    if forces.BUILD_LIMITS:
        lines.extend("; " + line for line in textwrap.wrap(forces.BUILD_LIMITS_WHY, 74))
    for country, unit_type, limit in forces.BUILD_LIMITS:
        lines.append("build limit: %s %d %d" % (forces.COUNTRIES[country][0], unit_type, limit))
    for country, area, level in forces.RESEARCH:
        lines.append("research: %s %d %d" % (forces.COUNTRIES[country][0], area, level))
    lines.append("")
    lines.extend("; " + line for line in textwrap.wrap(scripts.GARRISONS_WHY, 74))
    lines.extend("; " + line for line in textwrap.wrap(scripts.LANDINGS_WHY, 74))
    lines.extend("; " + line for line in textwrap.wrap(scripts.AIR_WAR_WHY, 74))
    lines.extend("; " + line for line in textwrap.wrap(scripts.DRIVES_WHY, 74))
    lines.append("")
    for letter, kind, _ in features.TERRAIN_KINDS:
        lines.append("terrain: %s %d" % (letter, kind))
    for letter, (kind, picture, industrial) in places.RESOURCE_LEGEND.items():
        lines.append("resource: %s %d %d%s" % (letter, kind, picture, " industry" if industrial else ""))
    lines.append("")
    lines.append("; A headquarters starts with rating 3, as the editor gives one placed")
    lines.append("; without a rated name; \"hq rating: <unit letter> <rating>\" gives another.")
    for (country, unit_type), letter in legend.items():
        stem = forces.COUNTRIES[country][4]
        # The game shows a unit's type after its name ("3rd German Corps"); only
        # a transport, shown without its type, names it.
        name = stem + " Transport" if unit_type == 14 else stem
        lines.append("unit: %s %d %d %s" % (letter, country, unit_type, name))
    return "\n".join(lines) + "\n"


def layer_text(name, rows):
    return "[%s]\n" % name + "\n".join("".join(row) for row in rows) + "\n"


def owner_rows(owners):
    letter = {country: entry[0] for country, entry in forces.COUNTRIES.items()}
    return [[letter[v] if v else "." for v in row] for row in owners]


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[2] if len(sys.argv) == 3 else os.path.join(here, "..", "..", "data", "campaigns", "europe_1939")
    owners = g.owners(g.Outlines(sys.argv[1]))
    campaign = Campaign(owners)
    campaign.place_resources()
    legend = campaign.place_units()
    os.makedirs(target, exist_ok=True)
    with open(os.path.join(target, "campaign.txt"), "w", encoding="utf-8") as f:
        f.write(campaign_text(legend))
    with open(os.path.join(target, "map.txt"), "w", encoding="utf-8") as f:
        f.write(layer_text("owners", owner_rows(owners)) + "\n")
        f.write(layer_text("terrain", features.terrain(owners)) + "\n")
        f.write(layer_text("resources", campaign.resources) + "\n")
        f.write(layer_text("units", campaign.units) + "\n")
        f.write(layer_text("rivers", features.rivers(owners)) + "\n")
        f.write(layer_text("weather", features.weather(owners)))
    templates = os.path.join(here, "..", "..", "data", "templates")
    scripts.write_all(target, templates, campaign.named, owners)


if __name__ == "__main__":
    main()
