"""Capitals, cities, ports, mines, oil fields and fortifications of "Europe
1939", and the legend letters of the resources."""

# Resource legend: letter -> (kind, picture, industrial centre).
# Kinds: 0 port, 1 oil, 2 mine, 3 city, 4 capital, 5 fortification, 6 fortress.
RESOURCE_LEGEND = {
    "L": (4, 15, False), "P": (4, 16, False), "W": (4, 17, False), "M": (4, 18, False), "B": (4, 19, False),
    "R": (4, 20, False),  # the majors' own capitals
    "X": (4, 12, False), "Y": (4, 13, False), "Z": (4, 14, False),  # minor capitals: west, east, Middle East
    "c": (3, 9, False), "e": (3, 10, False), "a": (3, 11, False),  # cities
    "C": (3, 9, True), "E": (3, 10, True), "A": (3, 11, True),  # cities that are industrial centres
    "p": (0, 1, False), "o": (1, 2, False), "m": (2, 3, False), "q": (6, 6, False),
    "f": (5, 29, False), "w": (5, 31, False),  # fortification lines facing east and west
}
MAJOR_CAPITAL = {1: "L", 2: "P", 3: "W", 4: "M", 5: "B", 6: "R"}
EASTERN = {4, 11, 13, 18, 19, 20, 21, 28, 33, 36, 45, 8}
MIDDLE_EASTERN = {9, 17, 23, 24, 26, 27, 30, 37, 41, 42, 43}


def capital_letter(country):
    if country in MAJOR_CAPITAL:
        return MAJOR_CAPITAL[country]
    return "Z" if country in MIDDLE_EASTERN else "Y" if country in EASTERN else "X"


def city_letter(country, industrial):
    letter = "a" if country in MIDDLE_EASTERN else "e" if country in EASTERN else "c"
    return letter.upper() if industrial else letter


# Capitals: country -> (name, lat, lon). The boxes of the Americas hold
# Washington and Ottawa near the map's edge.
CAPITALS = {
    1: ("London", 51.5, -0.1), 2: ("Paris", 48.86, 2.35), 3: ("Washington", 39.9, -24.5), 4: ("Moscow", 55.75, 37.6),
    5: ("Berlin", 52.5, 13.4), 6: ("Rome", 41.9, 12.5), 8: ("Tirana", 41.33, 19.8), 9: ("Algiers", 36.75, 3.05),
    11: ("Riga", 56.95, 24.1), 12: ("Brussels", 50.85, 4.35), 13: ("Sofia", 42.7, 23.3),
    14: ("Ottawa", 59.0, -25.0), 16: ("Copenhagen", 55.68, 12.57), 17: ("Cairo", 30.05, 31.25),
    18: ("Tallinn", 59.44, 24.75), 19: ("Helsinki", 60.17, 24.94), 20: ("Athens", 37.98, 23.73),
    21: ("Budapest", 47.5, 19.05), 22: ("Reykjavik", 64.15, -21.9), 23: ("Tehran", 35.7, 51.4),
    24: ("Baghdad", 33.3, 44.4), 25: ("Dublin", 53.35, -6.26), 26: ("Amman", 31.95, 35.93),
    27: ("Tripoli", 32.9, 13.18), 28: ("Kaunas", 54.9, 23.9), 29: ("Luxembourg", 49.61, 6.13),
    30: ("Rabat", 34.02, -6.83), 31: ("Amsterdam", 52.37, 4.9), 32: ("Oslo", 59.91, 10.75),
    33: ("Warsaw", 52.23, 21.0), 34: ("Lisbon", 38.72, -9.14), 36: ("Bucharest", 44.43, 26.1),
    37: ("Riyadh", 29.0, 41.5), 38: ("Madrid", 40.42, -3.7), 39: ("Stockholm", 59.33, 18.07),
    40: ("Bern", 46.95, 7.45), 41: ("Damascus", 33.51, 36.29), 42: ("Tunis", 36.8, 10.18),
    43: ("Ankara", 39.93, 32.85), 45: ("Belgrade", 44.8, 20.47),
}

# Cities: (name, lat, lon, industrial centre).
CITIES = [
    ("Birmingham", 52.48, -1.9, True), ("Manchester", 53.48, -2.24, True), ("Glasgow", 55.86, -4.25, False),
    ("Newcastle", 54.97, -1.6, False), ("Belfast", 54.6, -5.93, False), ("Jerusalem", 31.78, 35.22, True),
    ("Lyon", 45.76, 4.84, False), ("Lille", 50.63, 3.06, False), ("Bordeaux", 44.84, -0.58, False),
    ("Strasbourg", 48.58, 7.75, False), ("New York", 41.0, -23.0, False), ("Chicago", 44.0, -25.3, False),
    ("Leningrad", 59.93, 30.3, True), ("Kiev", 50.45, 30.52, False), ("Minsk", 53.9, 27.56, False),
    ("Kharkov", 49.99, 36.23, True), ("Stalingrad", 48.7, 44.5, True), ("Gorky", 56.3, 44.0, True),
    ("Kuibyshev", 53.2, 50.1, True), ("Rostov", 47.23, 39.7, False), ("Smolensk", 54.78, 32.04, False),
    ("Voronezh", 51.67, 39.2, False), ("Tbilisi", 41.7, 44.8, False), ("Kazan", 55.8, 49.1, False),
    ("Hamburg", 53.55, 10.0, False), ("Munich", 48.14, 11.58, False), ("Vienna", 48.2, 16.37, False),
    ("Prague", 50.08, 14.44, False), ("Essen", 51.45, 7.0, True), ("Leipzig", 51.34, 12.37, False),
    ("Breslau", 51.1, 17.03, False), ("Königsberg", 54.7, 20.5, False), ("Frankfurt", 50.11, 8.68, False),
    ("Milan", 45.46, 9.19, True), ("Turin", 45.07, 7.69, False), ("Naples", 40.85, 14.27, False),
    ("Florence", 43.77, 11.25, False), ("Palermo", 38.12, 13.36, False), ("Benghazi", 32.1, 20.1, False),
    ("Oran", 35.7, -0.63, False), ("Constantine", 36.37, 6.6, False), ("Casablanca", 33.6, -7.6, False),
    ("Krakow", 50.06, 19.94, False), ("Lwow", 49.84, 24.03, False), ("Poznan", 52.4, 16.9, False),
    ("Wilno", 54.68, 25.28, False), ("Zagreb", 45.8, 15.98, False), ("Sarajevo", 43.86, 18.41, False),
    ("Thessaloniki", 40.64, 22.94, False), ("Istanbul", 41.01, 28.97, False), ("Izmir", 38.42, 27.14, False),
    ("Cluj", 46.77, 23.6, False), ("Barcelona", 41.39, 2.17, False), ("Seville", 37.39, -5.98, False),
    ("Bergen", 60.39, 5.32, False), ("Gothenburg", 57.7, 11.97, False), ("Alexandria", 31.2, 29.92, False),
    ("Aleppo", 36.2, 37.16, False), ("Basra", 30.5, 47.8, False), ("Mosul", 36.34, 43.13, False),
    ("Tabriz", 38.08, 46.29, False), ("Debrecen", 47.53, 21.63, False), ("Viipuri", 60.71, 28.75, False),
    ("Caen", 49.18, -0.37, False), ("Vichy", 46.13, 3.42, False),
]

# Ports: (name, lat, lon); the nearest coast hex of the owner holds them.
PORTS = [
    ("Portsmouth", 50.8, -1.1), ("Liverpool", 53.4, -3.0), ("Scapa Flow", 58.9, -3.1), ("Plymouth", 50.37, -4.14),
    # A unit boards beside a port, and in 1944 Britain's western ports hold
    # warships and the divisions landed from America: the south-east coast
    # gives the waves for France room to board.
    ("Dover", 51.13, 1.31), ("Harwich", 51.95, 1.28),
    ("Gibraltar", 36.14, -5.35), ("Valletta", 35.9, 14.5), ("Haifa", 32.8, 35.0), ("Famagusta", 35.1, 33.9),
    ("Brest", 48.4, -4.5), ("Toulon", 43.1, 5.9), ("Marseille", 43.3, 5.4), ("Cherbourg", 49.6, -1.6),
    ("Boston", 40.5, -23.0), ("Halifax", 57.6, -23.6), ("Murmansk", 68.97, 33.08), ("Arkhangelsk", 64.55, 40.5),
    ("Sevastopol", 44.6, 33.5), ("Odessa", 46.5, 30.7), ("Kronstadt", 60.0, 29.7), ("Baku", 40.4, 49.87),
    ("Wilhelmshaven", 53.5, 8.1), ("Kiel", 54.3, 10.1), ("Stettin", 53.4, 14.6), ("Danzig", 54.35, 18.65),
    ("Taranto", 40.47, 17.24), ("La Spezia", 44.1, 9.8), ("Genoa", 44.4, 8.9), ("Venice", 45.44, 12.33),
    ("Cagliari", 39.2, 9.1), ("Tobruk", 32.08, 23.96), ("Bizerte", 37.27, 9.87), ("Mers el Kebir", 35.73, -0.7),
    ("Port Said", 31.26, 32.3), ("Tripoli harbour", 32.85, 13.6), ("Narvik", 68.44, 17.43), ("Trondheim", 63.43, 10.4), ("Rotterdam", 51.9, 4.5),
    ("Antwerp", 51.22, 4.4), ("Piraeus", 37.94, 23.6), ("Split", 43.5, 16.44), ("Constanta", 44.17, 28.63),
    ("Varna", 43.2, 27.9), ("Gdynia", 54.5, 18.53), ("Lisbon harbour", 38.7, -9.3), ("Cadiz", 36.53, -6.3),
    ("Bilbao", 43.26, -2.93), ("Malmo", 55.6, 13.0), ("Lulea", 65.58, 22.15), ("Turku", 60.45, 22.27),
    ("Reykjavik harbour", 64.15, -22.0), ("Cork", 51.9, -8.47), ("Beirut", 33.9, 35.5), ("Latakia", 35.5, 35.8),
    ("Bandar Shahpur", 30.4, 49.1), ("Tallinn harbour", 59.45, 24.6), ("Riga harbour", 57.05, 24.0),
    ("Copenhagen harbour", 55.7, 12.6), ("Batumi", 41.64, 41.64), ("Novorossiysk", 44.72, 37.77),
]

# Mines and oil fields.
MINES = [
    ("Kiruna", 67.85, 20.2), ("Ruhr coal", 51.5, 7.5), ("Silesian coal", 50.3, 18.9), ("Lorraine iron", 49.3, 6.0),
    ("South Wales coal", 51.7, -3.4), ("Donets coal", 48.0, 37.8), ("Krivoi Rog", 47.9, 33.4),
    ("Asturias", 43.3, -5.8), ("Bor copper", 44.1, 22.1), ("Petsamo nickel", 69.4, 31.0),
    ("Magnitogorsk approach", 54.0, 56.5), ("Saar coal", 49.3, 7.0), ("Tula", 54.2, 37.6), ("Nord coal", 50.4, 3.0),
    ("Turkish chrome", 38.4, 39.6),
]
OIL = [
    ("Ploesti", 44.94, 26.02), ("Baku oil", 40.5, 49.5), ("Grozny", 43.3, 45.7), ("Maikop", 44.6, 40.1),
    ("Kirkuk", 35.47, 44.39), ("Abadan", 30.34, 48.3), ("Mosul oil", 36.0, 43.5), ("Emba", 47.0, 53.5),
]
# Fortification lines: (letter, points).
FORTIFICATIONS = [
    ("f", [(49.4, 6.4), (49.1, 7.4), (48.9, 7.9), (48.5, 7.8), (48.0, 7.6)]),  # Maginot line
    ("w", [(49.5, 6.6), (49.2, 7.3), (50.2, 6.2)]),  # West wall
    ("f", [(60.4, 29.0), (60.8, 29.3)]),  # Mannerheim line
]
FORTRESSES = [("Sevastopol fortress", 44.5, 33.7), ("Tobruk fortress", 31.9, 24.0), ("Brest-Litovsk", 52.1, 23.7)]
