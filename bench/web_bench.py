#!/usr/bin/python3
"""The web page's figures in headless Chromium:

    web_bench.py PAGE_DIR RESCOMBO_CLI OUTPUT_JSON [BASE_PAGE_DIR]

- the first result of ?t=4k7 from the start of navigation, the page opened from file:// and served
  (by a local server): fresh (a new browser with an empty profile each time, nothing cached) and
  warm (the same page loaded again in the same browser), beside a blank page's DOMContentLoaded,
  fresh, measured in turn with it: the browser's own start, which no page can go below; with BASE_PAGE_DIR (an older build's page,
  for example of the last commit before a change), that page's too, the two measured in turn, and
  the ratios of their medians: a busy machine then weighs on both alike;
- a pair lookup's time in the engine, the set's table already built (E24 and E192);
- three resistors, E192 at 1 %, in a fresh engine (the set and its tables built, as one run of
  rescombo-cli builds them), against rescombo-cli's exec to exit for the same lookup;
- the fewest values of 20 targets (E24 at 1 %, either connection) in the page's solver, against
  rescombo-cli fewest's exec to exit for the same list;
- the page's files in bytes, and the fewest values' solver apart (loaded on first use).
Medians; WEB_BENCH_RUNS (default 10) sets how often each is measured.
"""
import functools
import http.server
import json
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

PAGE_DIR = pathlib.Path(sys.argv[1]).resolve()
CLI = os.path.abspath(sys.argv[2])
OUTPUT = sys.argv[3]
BASE_DIR = pathlib.Path(sys.argv[4]).resolve() if len(sys.argv) > 4 else None
RUNS = int(os.environ.get("WEB_BENCH_RUNS", "10"))
THREE_TARGET = "1234"
# Log-uniform from 10 ohms to 1 megohm, as the fewest values' benchmark draws them; a fixed seed, so
# that every run solves the same list.
FEWEST_RANDOM = random.Random(20)
FEWEST_TARGETS = [str(round(10 ** FEWEST_RANDOM.uniform(1, 6))) for _ in range(20)]


# A page with one line of script, "settled" at its DOMContentLoaded.
BLANK_PAGE = ("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><script>document.addEventListener("
              "'DOMContentLoaded', () => { document.body.dataset.firstResultMs = performance.now();"
              " document.body.dataset.settled = 'yes'; });</script></head><body><p>blank</p></body></html>\n")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def browser():
    options = webdriver.ChromeOptions()
    for argument in ["--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + tempfile.mkdtemp()]:
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def settle(driver):
    while driver.execute_script("return document.body.dataset.settled") != "yes":
        time.sleep(0.005)


def open_page(driver, base, settings):
    driver.get(base + "?" + urllib.parse.urlencode(settings))
    settle(driver)
    return driver.execute_script("return document.body.dataset")


def first_result_ms(driver, base):
    return float(open_page(driver, base, {"t": "4k7"})["firstResultMs"])


def fresh_and_warm(bases):
    """The medians of the first result, fresh and warm, of each page address, measured in turn."""
    fresh = {base: [] for base in bases}
    for _ in range(RUNS):
        for base in bases:
            driver = browser()
            try:
                fresh[base].append(first_result_ms(driver, base))
            finally:
                driver.quit()
    drivers = {base: browser() for base in bases}
    warm = {base: [] for base in bases}
    try:
        for base in bases:
            first_result_ms(drivers[base], base)
        for _ in range(RUNS):
            for base in bases:
                warm[base].append(first_result_ms(drivers[base], base))
    finally:
        for driver in drivers.values():
            driver.quit()
    return {base: (statistics.median(fresh[base]), statistics.median(warm[base])) for base in bases}


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def engine_ms_of_pair_lookups(driver, base, series):
    open_page(driver, base, {"t": "1k", "e": series})
    times = []
    for target in range(1000, 1000 + 37 * RUNS * 4, 37):
        driver.execute_script(
            "const t = document.getElementById('t'); t.value = arguments[0];"
            "document.getElementById('form').requestSubmit();", str(target))
        settle(driver)
        times.append(float(driver.execute_script("return document.body.dataset.engineMs")))
    return statistics.median(times)


def cli_ms(arguments):
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        subprocess.run([CLI] + arguments, stdout=subprocess.DEVNULL, check=True)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    blank_dir = pathlib.Path(tempfile.mkdtemp())
    (blank_dir / "index.html").write_text(BLANK_PAGE)
    folders = [PAGE_DIR] + ([BASE_DIR] if BASE_DIR else []) + [blank_dir]
    servers = [serve(folder) for folder in folders]
    file_bases = [(folder / "index.html").as_uri() for folder in folders]
    served_bases = [f"http://127.0.0.1:{server.server_port}/index.html" for server in servers]
    try:
        from_file = fresh_and_warm(file_bases)
        served = fresh_and_warm(served_bases)
    finally:
        for server in servers:
            server.shutdown()
            server.server_close()
    file_base = file_bases[0]
    file_fresh, file_warm = from_file[file_base]
    served_fresh, served_warm = served[served_bases[0]]
    driver = browser()
    try:
        pair_e24 = engine_ms_of_pair_lookups(driver, file_base, "E24")
        pair_e192 = engine_ms_of_pair_lookups(driver, file_base, "E192")
        three = {"t": THREE_TARGET, "n": "3", "e": "E192", "tol": "1"}
        three_web = statistics.median(float(open_page(driver, file_base, three)["engineMs"]) for _ in range(RUNS))
        fewest = {"mode": "fewest", "list": "\n".join(FEWEST_TARGETS)}
        fewest_web = statistics.median(float(open_page(driver, file_base, fewest)["engineMs"]) for _ in range(RUNS))
    finally:
        driver.quit()
    three_native = cli_ms(["-r", "3", "-e", "E192", "-t", "1", THREE_TARGET])
    fewest_native = cli_ms(["fewest"] + FEWEST_TARGETS)
    files = [f for f in PAGE_DIR.iterdir() if f.is_file()]
    page_bytes = sum(f.stat().st_size for f in files if not f.name.startswith("fewest"))
    solver_bytes = sum((PAGE_DIR / name).stat().st_size for name in ["fewest.js", "fewest.wasm"])

    figures = {
        "first_result_ms_file_fresh": file_fresh,
        "first_result_ms_file_warm": file_warm,
        "first_result_ms_served_fresh": served_fresh,
        "first_result_ms_served_warm": served_warm,
        "blank_page_ms_file_fresh": from_file[file_bases[-1]][0],
        "blank_page_ms_served_fresh": served[served_bases[-1]][0],
        "pair_lookup_engine_ms_E24": pair_e24,
        "pair_lookup_engine_ms_E192": pair_e192,
        "three_E192_1pct_engine_ms": three_web,
        "three_E192_1pct_native_cli_ms": three_native,
        "fewest_20_E24_1pct_engine_ms": fewest_web,
        "fewest_20_E24_1pct_native_cli_ms": fewest_native,
        "page_bytes": page_bytes,
        "solver_bytes": solver_bytes,
    }
    before = {}
    if BASE_DIR:
        before = {"file_fresh": from_file[file_bases[1]][0], "file_warm": from_file[file_bases[1]][1],
                  "served_fresh": served[served_bases[1]][0], "served_warm": served[served_bases[1]][1]}
        figures.update({"base_first_result_ms_" + name: ms for name, ms in before.items()})
    pathlib.Path(OUTPUT).write_text(json.dumps(figures, indent=2) + "\n")

    def goal(text, met):
        print(f"  {text:<70} {'met' if met else 'MISSED'}")

    for where, name, fresh, warm in [("file://", "file", file_fresh, file_warm),
                                     ("served", "served", served_fresh, served_warm)]:
        goal(f"web first result, {where}: fresh {fresh:.0f} ms (< 300 ms)", fresh < 300)
        blank = (from_file[file_bases[-1]] if name == "file" else served[served_bases[-1]])[0]
        print(f"    a blank page's DOMContentLoaded, fresh: {blank:.0f} ms (the browser's own start)")
        goal(f"web first result, {where}: warm {warm:.0f} ms (< 150 ms)", warm < 150)
        if before:
            for how, ms in [("fresh", fresh), ("warm", warm)]:
                base = before[f"{name}_{how}"]
                print(f"    {how}: {base:.0f} ms before, {ms / base:.2f}x")
    goal(f"web pair lookup in the engine {pair_e24:.2f} ms E24, {pair_e192:.2f} ms E192 (< 5 ms)",
         max(pair_e24, pair_e192) < 5)
    goal(f"web three resistors E192 1 % {three_web:.0f} ms, {three_web / three_native:.1f}x "
         f"rescombo-cli's {three_native:.0f} ms (< 3x)", three_web < 3 * three_native)
    print(f"  web fewest values of 20 targets {fewest_web:.0f} ms, {fewest_web / fewest_native:.1f}x "
          f"rescombo-cli's {fewest_native:.0f} ms")
    goal(f"web page files {page_bytes / 1024:.0f} KiB (< 1 MB)", page_bytes < 1000000)
    goal(f"web fewest values' solver {solver_bytes / 1024:.0f} KiB (< 1.5 MB)", solver_bytes < 1500000)


if __name__ == "__main__":
    main()
