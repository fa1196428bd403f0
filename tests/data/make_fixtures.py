#!/usr/bin/env python3
"""Writes the small archive fixtures byte by byte, independently of the program's own code.

Each fixture holds what real archives hold: leftovers of other records after the text of a field,
a damaged length byte, flags that are neither yes nor no, and a trailing fragment.
"""
import random

rng = random.Random(1252)


def garbage(n):
    return bytes(rng.randrange(256) for _ in range(n))


def lp(text, width, length=None):
    """A length-prefixed field of `width` bytes whose tail holds garbage."""
    data = text.encode("cp1252")
    n = len(data) if length is None else length
    body = data + garbage(width - 1 - len(data))
    return bytes([n]) + body


def nul(text, width, terminate=True):
    """A NUL-terminated field of `width` bytes whose tail holds garbage."""
    data = text.encode("cp1252")
    if not terminate:
        assert len(data) == width
        return data
    tail = garbage(width - len(data) - 1)
    return data + b"\0" + tail.replace(b"\0", b"\x01")


CLIENTI = [("Cognome", 51), ("Nome", 51), ("Ditta", 51), ("Sesso", 2), ("Recapito", 51),
           ("IndirizzoRes", 51), ("ProvRes", 3), ("ComuneRes", 51), ("CapRes", 6), ("DataNasc", 31),
           ("ComuneNasc", 51), ("ProvNasc", 3), ("TelCasa", 31), ("TelUff", 31), ("TelCel", 31),
           ("Pec", 61), ("Email", 51), ("CodFisc", 17), ("Carta", 31), ("ScadeCarta", 31),
           ("PartitaIva", 12), ("Iban", 28), ("Veicolo", 51), ("Marca", 51), ("Colore", 51),
           ("Immatricolazione", 31), ("Alimentazione", 51), ("Targa", 31), ("Questioni", 251),
           ("Note", 251), ("CodiceDest", 8), ("Ricontatta", 3), ("File01", 251), ("File02", 251),
           ("File03", 251), ("Desc01", 251), ("Desc02", 251), ("Desc03", 251)]

INTERVENTI = [("NumScheda", 51), ("Data", 11), ("Tecnico", 121), ("Azienda", 501), ("Pratica", 251),
              ("Cliente", 501), ("Recapito", 51), ("Veicolo", 51), ("Targa", 31), ("Marca", 51),
              ("Chilometraggio", 51), ("Danni", 1001), ("DataInizio", 11), ("Stato", 51),
              ("DataFine", 11), ("Vernice", 501), ("Ricambi", 1001), ("Interventi", 5001),
              ("Manodopera", 121), ("Note", 1001), ("Totale", 16), ("Pagato", 3), ("File01", 251),
              ("File02", 251), ("File03", 251), ("Desc01", 251), ("Desc02", 251), ("Desc03", 251)]


def record(layout, values, encode):
    out = b""
    for name, width in layout:
        value = values.get(name, "")
        out += value(width) if callable(value) else encode(value, width)
    return out


clienti = [
    record(CLIENTI, {"Cognome": "  Rossi  ", "Nome": "Niccolò", "ComuneRes": "Forlì",
                     "Note": "Preventivo 150 € già pagato", "Ricontatta": "S\u00ec",
                     "Sesso": "M", "Targa": "AB123CD"}, lp),
    # A damaged length byte (200 for a 50-character field) and an empty flag.
    record(CLIENTI, {"Cognome": lambda w: lp("Bianchi", w, length=200), "Nome": "Anna",
                     "Ricontatta": ""}, lp),
    record(CLIENTI, {"Cognome": "Verdi", "Nome": "Luca", "Ricontatta": "No"}, lp),
]
with open("clienti.pro", "wb") as f:
    f.write(b"".join(clienti) + garbage(100))  # a trailing fragment of an interrupted write

interventi = [
    record(INTERVENTI, {"NumScheda": "1", "Data": "05/03/2024", "Cliente": "Niccolò Rossi",
                        "Targa": "AB123CD", "Totale": "1.234,50", "Pagato": "S\u00ec",
                        "Interventi": "Lattoneria portiera\r\nVerniciatura"}, nul),
    # A field filled to its last byte has no zero byte and is read whole.
    record(INTERVENTI, {"NumScheda": lambda w: nul("7" * w, w, terminate=False), "Pagato": "Si"}, nul),
]
with open("interventi.pro", "wb") as f:
    f.write(b"".join(interventi))

AUTOPARCO = [("Tipo", 51), ("Destinazione", 51), ("Marca", 51), ("Modello", 51), ("Targa", 13),
             ("Anno", 21), ("Colore", 51), ("Telaio", 11), ("Pneumatici", 121), ("Stato", 51),
             ("Chilometri", 51), ("Lettura", 11), ("Alimentazione", 51), ("Cilindrata", 51),
             ("KW", 51), ("Ambiente", 51), ("Posti", 51), ("Portata", 51), ("Compagnia", 121),
             ("TelAssicuratore", 51), ("Polizza", 51), ("Incidenti", 251), ("Proprietario", 51),
             ("Autista", 51), ("TelAutista", 51), ("Meccanico", 51), ("TelMeccanico", 51),
             ("ScadRevisione", 11), ("ScadTagliando", 11), ("ScadAssicurazione", 11),
             ("ScadBollo", 11), ("Note", 251), ("File01", 251), ("File02", 251), ("File03", 251),
             ("Desc01", 251), ("Desc02", 251), ("Desc03", 251)]

autoparco = [
    record(AUTOPARCO, {"Tipo": "Autovettura", "Destinazione": "Uso proprio", "Marca": "Fiat",
                       "Modello": "Panda 1.2", "Targa": "AB123CD", "Anno": "2019", "Colore": "Blu",
                       "Telaio": "ZFA3120000", "Pneumatici": "175/65 R14 invernali",
                       "Stato": "Buono", "Chilometri": "85.000", "Lettura": "05/03/2024",
                       "Alimentazione": "Benzina", "Cilindrata": "1242", "KW": "51",
                       "Ambiente": "Euro 6", "Posti": "5", "Portata": "440 kg",
                       "Compagnia": "Assicurazioni Riunite", "TelAssicuratore": "011 222 333",
                       "Polizza": "POL-77 [A]", "Incidenti": "Tamponamento 2022",
                       "Proprietario": "Autosalone Po", "Autista": "Niccolò Rossi",
                       "TelAutista": "333 1234567", "Meccanico": "Officina Forlì",
                       "TelMeccanico": "0543 111", "ScadRevisione": "01/06/2025",
                       "ScadTagliando": "15/09/2024", "ScadAssicurazione": "31/12/2024",
                       "ScadBollo": "30/04/2025", "Note": "  Cliente storico  "}, lp),
    record(AUTOPARCO, {"Tipo": "Furgone", "Marca": "Iveco", "Modello": "Daily", "Targa": "ZZ999ZZ"}, lp),
]
with open("autoparco.pro", "wb") as f:
    f.write(b"".join(autoparco))
