#!/usr/bin/env python3
"""Builds the legal table files of data/ from the public figures in tools/legal-data/.

Run from anywhere:  python3 tools/build_tables.py          (writes the tables)
                    python3 tools/build_tables.py --check  (only compares)

Every table is a grid file: one line per row, every cell followed by a TAB,
each line ended by CR LF, the text in windows-1252. Numbers are written with
a decimal comma. Amounts of the bracket tables, the minimum wage and the
unemployment-insurance bands carry a thousands point (the lookups read them
as number text); the rates and divisors of the correction tables never do,
because the correction lookup reads them with the strict converter. The URV
values have no thousands point either, so any reader can take them.

Figures are copied, never made up: a month without a figure keeps its row with
an empty value where the table must keep its months in step with the
correction table, and is left out elsewhere. Only the Python standard library
is used.
"""

import argparse
import csv
import sys
from collections import OrderedDict
from decimal import Decimal
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "tools" / "legal-data"
DATA = ROOT / "data"

# The correction tables start with the first month of the TR; the months before
# it are not in the figures (see data/README.md).
FIRST_CORRECTION_MONTH = (1991, 2)
# The first month of the income-tax table for income received cumulatively:
# the table in force when that rule came (IN RFB 1.127/2011) and every later one.
RRA_FROM = "2011-01-01"
# Tables whose every month is fixed by rule (no correction: 0; interest of
# debtors other than the treasury: 1 % a month) do not wait for a
# publication: they run to this month, so that a case can be updated to any
# day up to it. Tables of published rates end at their last published month.
RULE_TABLES_THROUGH = (2030, 12)
# Upper limit that marks the last INSS bracket.
INSS_MARKER = "999999999999999999"


class BuildError(Exception):
    pass


# ---------------------------------------------------------------- reading


def read_csv(name):
    with open(SOURCES / name, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def month_of(text):
    """'2024-06' or '2024-06-15' -> (2024, 6)."""
    parts = text.split("-")
    return int(parts[0]), int(parts[1])


def next_month(ym):
    y, m = ym
    return (y + 1, 1) if m == 12 else (y, m + 1)


def month_key(ym):
    return "%02d/%04d" % (ym[1], ym[0])


def months(first, last):
    ym = first
    while ym <= last:
        yield ym
        ym = next_month(ym)


def monthly_series(name, column, skip_empty=False):
    """{(y, m): decimal text} of a monthly CSV; duplicates are an error."""
    out = OrderedDict()
    for row in read_csv(name):
        key = month_of(row[list(row.keys())[0]])
        value = row[column].strip()
        if not value:
            if skip_empty:
                continue
            raise BuildError("%s: %s has no value" % (name, month_key(key)))
        Decimal(value)  # a number, or the build stops here
        if key in out:
            raise BuildError("%s: %s appears twice" % (name, month_key(key)))
        out[key] = value
    return out


# ---------------------------------------------------------------- writing


def plain(text):
    """A decimal as written in the figures, with a decimal comma ('7.5' -> '7,5')."""
    Decimal(text)
    if "e" in text.lower():
        raise BuildError("exponent in %r" % text)
    return text.replace(".", ",")


def money(text):
    """'1412.00' -> '1.412,00'. The figure must have at most two decimals."""
    d = Decimal(text)
    q = d.quantize(Decimal("0.01"))
    if q != d:
        raise BuildError("%r has more than two decimals" % text)
    sign = "-" if q < 0 else ""
    whole, frac = ("%.2f" % abs(q)).split(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    return sign + ".".join(groups) + "," + frac


def grid_file(rows):
    """The bytes of a grid file."""
    text = "".join("".join(cell + "\t" for cell in row) + "\r\n" for row in rows)
    for row in rows:
        for cell in row:
            if "\t" in cell or "\r" in cell or "\n" in cell:
                raise BuildError("cell %r would break the grid file" % cell)
    return text.encode("cp1252")


# ---------------------------------------------------------------- tables


def currency_changes():
    """Currency changes as (first month of the new currency, name, divisor)."""
    out = []
    for row in read_csv("moedas.csv"):
        divisor = row["divisor"].strip()
        if not divisor.isdigit():  # the URV was a unit of account, not a currency
            continue
        y, m, d = (int(p) for p in row["effective_date"].split("-"))
        out.append(((y, m), d, row["to_currency"].strip(), divisor))
    return out


def correction_months():
    """Months of the correction tables with their TR rate, currency and divisor."""
    tr = monthly_series("tr_mensal.csv", "tr_percent")
    tr4 = monthly_series("tr_mensal_4dec_1991_2002.csv", "tr_percent")
    rates = OrderedDict()
    for ym, value in tr.items():
        rates[ym] = tr4.get(ym, value)  # the four-decimal TR where the figures have it
    first = FIRST_CORRECTION_MONTH
    last = max(rates)
    changes = currency_changes()
    rows = []
    for ym in months(first, last):
        if ym not in rates:
            raise BuildError("the TR of %s is missing" % month_key(ym))
        name, divisor = None, ""
        for start, day, to_currency, div in changes:
            if start <= ym:
                name = to_currency
            if start == ym:
                if day != 1:
                    raise BuildError("currency change in the middle of %s: decide its row" % month_key(ym))
                divisor = div if div != "1" else ""
        rows.append((ym, rates[ym], name, divisor))
    return rows


def correction_tables():
    rows = correction_months()
    inpc = monthly_series("inpc_mensal.csv", "inpc_percent")
    ipcae = monthly_series("ipca15_ipcae_mensal.csv", "variation_percent")
    ipca = monthly_series("ipca_mensal.csv", "ipca_percent")

    def table(title, rate_of):
        out = [["Mês", title, "Moeda", "Divisor"]]
        for ym, tr, name, divisor in rows:
            rate = rate_of(ym, tr)
            out.append([month_key(ym), plain(rate) if rate else "", name, divisor])
        return out

    def no_correction():
        # The months of the TR with their currencies and divisors (amounts in
        # old currencies still come out in reais), then the months the rule
        # alone fixes, in the last currency.
        out = table("Sem correção (%)", lambda ym, tr: "0")
        last, _, name, _ = rows[-1]
        for ym in months(next_month(last), RULE_TABLES_THROUGH):
            out.append([month_key(ym), "0", name, ""])
        return out

    return {
        "jt.tab": table("TR (%)", lambda ym, tr: tr),
        "Sem correção.tab": no_correction(),
        "Sinpc.tab": table("INPC (%)", lambda ym, tr: inpc.get(ym, "")),
        "Sipcae.tab": table("IPCA-E (%)", lambda ym, tr: ipcae.get(ym, "")),
        "Sipca.tab": table("IPCA (%)", lambda ym, tr: ipca.get(ym, "")),
    }


def grouped(name, key="start_date"):
    groups = OrderedDict()
    for row in read_csv(name):
        groups.setdefault(row[key], []).append(row)
    for rows in groups.values():
        rows.sort(key=lambda r: int(r["band"]))
    return groups


def period_key(date):
    y, m, d = date.split("-")
    return y + m + d


def cent(text):
    return Decimal(text).quantize(Decimal("0.01"))


def inss_table():
    out = []
    for start, bands in sorted(grouped("inss_empregado.csv").items(), reverse=True):
        ceiling = cent(bands[0]["ceiling"])
        row = [period_key(start)]
        previous = None
        for b in bands:
            upper = cent(b["upper_limit"])
            if previous is not None:
                if upper <= previous:
                    raise BuildError("INSS %s: limits out of order" % start)
                if cent(b["lower_limit"]) != previous + Decimal("0.01"):
                    raise BuildError("INSS %s: band %s does not follow the one before" % (start, b["band"]))
            if cent(b["ceiling"]) != ceiling:
                raise BuildError("INSS %s: two ceilings" % start)
            row += [plain(b["rate_percent"]), money(b["upper_limit"])]
            previous = upper
        if previous != ceiling:
            raise BuildError("INSS %s: the last band does not end at the ceiling" % start)
        # Above the ceiling the last rate applies (to the ceiling, by the lookups).
        row += [plain(bands[-1]["rate_percent"]), INSS_MARKER]
        out.append(row)
    return out


def irrf_rows(periods):
    out = []
    for start, bands in periods:
        row = [period_key(start)]
        previous = None
        for b in bands:
            lower = b["lower_limit"]
            if previous is not None:
                # Published bands start one cent above the previous one; the
                # lookup wants them touching, so the lower bound is the
                # previous upper bound.
                if cent(lower) != cent(previous) + Decimal("0.01"):
                    raise BuildError("IRRF %s: band %s does not follow the one before" % (start, b["band"]))
                lower = previous
            row += [plain(b["rate_percent"]), money(lower), money(b["upper_limit"]), money(b["deduction"])]
            previous = b["upper_limit"]
        out.append(row)
    return out


def irrf_tables():
    periods = sorted(grouped("irrf_mensal.csv").items(), reverse=True)
    monthly = irrf_rows(periods)
    # The cumulative-income table: the monthly brackets in force at RRA_FROM and later.
    rra = []
    for start, bands in periods:
        rra.append((start, bands))
        if start <= RRA_FROM:
            break
    return {"irrf2.tab": monthly, "irrffrb.tab": irrf_rows(rra)}


def irrf_reduction_table():
    """The monthly IRRF reduction, one row per period, newest first: first day,
    the exempt income, the reduction stated for it, the income where the
    reduction ends, and the constant and factor of the reduction between."""
    out = []
    last = None
    for r in sorted(read_csv("irrf_reducao_mensal.csv"), key=lambda r: r["start_date"], reverse=True):
        if last is not None and r["start_date"] == last:
            raise BuildError("IRRF reduction: %s appears twice" % r["start_date"])
        last = r["start_date"]
        if Decimal(r["reduction_ends_at"]) <= Decimal(r["exempt_up_to"]):
            raise BuildError("IRRF reduction %s: the reduction ends before the exempt income" % r["start_date"])
        out.append([
            period_key(r["start_date"]),
            money(r["exempt_up_to"]), money(r["reduction_at_exempt"]), money(r["reduction_ends_at"]),
            money(r["constant"]), plain(r["factor"]),
        ])
    return out


def minimum_wage_table():
    """Column 1 holds the wage in the money of the time. From 03/1994 to 06/1994
    the wage was fixed in URV, a unit of account, not money: its row leaves
    column 1 empty and holds the URV figure in column 2, so that no reader
    takes it for cruzeiros reais."""
    out = [["Data", "Salário mínimo", "Em URV"]]
    last = None
    for row in read_csv("salario_minimo.csv"):
        y, m, d = row["start_date"].split("-")
        value = row["value"].strip()
        if "$" in value:
            # Mil-réis notation: 240$000 is 240 mil-réis.
            whole, reis = value.split("$")
            value = str(Decimal(whole) + Decimal(reis) / 1000)
        if last is not None and row["start_date"] <= last:
            raise BuildError("minimum wage: %s out of order" % row["start_date"])
        last = row["start_date"]
        in_urv = row["currency"].strip() == "URV"
        if in_urv != ("1994-03-01" <= row["start_date"] <= "1994-06-30"):
            raise BuildError("minimum wage: %s in %s" % (row["start_date"], row["currency"]))
        date = "%s/%s/%s" % (d, m, y)
        out.append([date, "", plain(value)] if in_urv else [date, money(value)])
    return out


def urv_table():
    values = {}
    for row in read_csv("urv_diaria.csv"):
        y, m, d = (int(p) for p in row["date"].split("-"))
        if y != 1994 or not 3 <= m <= 6:
            raise BuildError("URV outside 03-06/1994: %s" % row["date"])
        values[(m, d)] = plain(row["urv_crs"].strip())
    out = [["Dia", "03/1994", "04/1994", "05/1994", "06/1994"]]
    for d in range(1, 32):
        out.append([str(d)] + [values.get((m, d), "") for m in (3, 4, 5, 6)])
    return out


def selic_table():
    selic = monthly_series("selic_mensal.csv", "selic_percent")
    out = [["Mês", "Selic (%)"]]
    for ym in months(min(selic), max(selic)):
        out.append([month_key(ym), plain(selic[ym]) if ym in selic else ""])
    return out


def fgts_table():
    rows = read_csv("fgts_jam_derivado.csv")
    coef = OrderedDict()
    for r in rows:
        coef[month_of(r["tr_month"])] = (r["jam_3pct_coefficient"].strip(), r["jam_6pct_coefficient"].strip())
    out = [["Mês", "JAM 3% ao ano", "JAM 6% ao ano"]]
    for ym in months(min(coef), max(coef)):
        if ym not in coef:
            raise BuildError("FGTS: %s is missing" % month_key(ym))
        out.append([month_key(ym), plain(coef[ym][0]), plain(coef[ym][1])])
    return out


def unemployment_table():
    out = [[
        "Mês", "Limite da 1ª faixa", "Multiplicador", "Início da 2ª faixa", "Limite da 2ª faixa",
        "Valor subtraído", "Multiplicador", "Valor somado", "Início da 3ª faixa", "Valor da 3ª faixa",
    ]]
    for r in sorted(read_csv("seguro_desemprego.csv"), key=lambda r: r["start_month"], reverse=True):
        # Bands touching: each lower limit is the previous upper limit.
        out.append([
            month_key(month_of(r["start_month"])),
            money(r["band1_upper"]), plain(r["band1_multiplier"]),
            money(r["band1_upper"]), money(r["band2_upper"]),
            money(r["band2_subtract"]), plain(r["band2_multiplier"]), money(r["band2_added"]),
            money(r["band2_upper"]), money(r["max_benefit"]),
        ])
    return out


# The interest tables: file, debtor kind of tools/legal-data/juros_mensal.csv,
# the page of the interest window that shows it, and the monthly series (file,
# column) that follows the last period of the law, if any.
INTEREST_TABLES = (
    ("JFpelk.tab", "e", "Devedor Empresas Públicas e Prestadores de Serviço", None),
    # From 05/2012 the savings account's interest follows the Selic target
    # month by month (Lei 12.703/2012), up to 12/2021: from 09/12/2021 the
    # SELIC alone replaces it (EC 113/2021), so the table is complete there.
    ("JFpelkfp.tab", "f", "Devedor Fazenda Pública", ("poupanca_juros_mensal.csv", "juros_percent")),
)


def interest_tables():
    """The monthly interest rate of each kind of debtor, by the periods the law
    gives and then, where the rate changes month by month, by its monthly
    series: two heading rows (the computations read from the third), then one
    row per month, oldest first. A period without a last month is the rule in
    force and runs through RULE_TABLES_THROUGH; after the last sourced month
    the months are left out."""
    periods = read_csv("juros_mensal.csv")
    out = OrderedDict()
    for name, debtor, title, monthly in INTEREST_TABLES:
        rows = [["Juros", title], ["Mês", "Taxa (%)"]]
        expected = None
        for p in sorted((p for p in periods if p["debtor"] == debtor), key=lambda p: month_of(p["first_month"])):
            first = month_of(p["first_month"])
            last = month_of(p["last_month"]) if p["last_month"].strip() else RULE_TABLES_THROUGH
            if expected is not None and first != expected:
                raise BuildError("interest %s: the period from %s does not follow the one before" %
                                 (debtor, month_key(first)))
            if last < first:
                raise BuildError("interest %s: the period from %s ends before it starts" % (debtor, month_key(first)))
            rate = plain(p["rate_percent"])
            rows += [[month_key(ym), rate] for ym in months(first, last)]
            expected = next_month(last)
        if expected is None:
            raise BuildError("interest %s: no period" % debtor)
        if monthly:
            series = monthly_series(*monthly)
            if min(series) != expected:
                raise BuildError("interest %s: %s starts in %s, not in %s, the month after the periods" %
                                 (debtor, monthly[0], month_key(min(series)), month_key(expected)))
            for ym in months(min(series), max(series)):
                if ym not in series:
                    raise BuildError("interest %s: %s has no rate for %s" % (debtor, monthly[0], month_key(ym)))
                rows.append([month_key(ym), plain(series[ym])])
        out[name] = rows
    return out


def all_tables():
    tables = OrderedDict()
    tables.update(correction_tables())
    tables["inss2.tab"] = inss_table()
    tables.update(irrf_tables())
    tables["irrfreducao.tab"] = irrf_reduction_table()
    tables["salmin.tab"] = minimum_wage_table()
    tables["urv.tab"] = urv_table()
    tables["selic.tab"] = selic_table()
    tables["fgtstodos.tab"] = fgts_table()
    tables["sgdes.tab"] = unemployment_table()
    tables.update(interest_tables())
    return tables


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with data/ without writing")
    parser.add_argument("--out", type=Path, default=DATA, help="folder to write (default: data/)")
    args = parser.parse_args()
    try:
        tables = all_tables()
    except (BuildError, KeyError, ValueError, ArithmeticError) as e:
        print("build_tables: %s" % e, file=sys.stderr)
        return 1
    differ = 0
    for name, rows in tables.items():
        data = grid_file(rows)
        path = args.out / name
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                state = "differs from" if path.exists() else "is missing, expected from"
                print("%s %s the figures in tools/legal-data" % (path, state), file=sys.stderr)
                differ += 1
            continue
        tmp = path.with_name("." + name + ".tmp")
        tmp.write_bytes(data)
        tmp.replace(path)
        print("%-18s %5d rows" % (name, len(rows)))
    if differ:
        print("build_tables: run python3 tools/build_tables.py to rebuild the tables", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
