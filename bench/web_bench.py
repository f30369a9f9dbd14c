#!/usr/bin/python3
"""The web page's figures in headless Chromium, the browser already running:

    web_bench.py PAGE_DIR RESCOMBO_CLI OUTPUT_JSON

- page load to the first result shown (from the start of navigation), for a pair lookup;
- a pair lookup's time in the engine, the set's table already built (E24 and E192);
- three resistors, E192 at 1 %, in a fresh engine (the set and its tables built, as one run of
  rescombo-cli builds them), against rescombo-cli's exec to exit for the same lookup;
- the page's files in bytes.
Medians; WEB_BENCH_RUNS (default 15) sets how often each is measured.
"""
import json
import os
import pathlib
import statistics
import subprocess
import sys
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

PAGE_DIR = pathlib.Path(sys.argv[1]).resolve()
CLI = os.path.abspath(sys.argv[2])
OUTPUT = sys.argv[3]
RUNS = int(os.environ.get("WEB_BENCH_RUNS", "15"))
THREE_TARGET = "1234"


def url(settings):
    return (PAGE_DIR / "index.html").as_uri() + "?" + urllib.parse.urlencode(settings)


def settle(driver):
    while driver.execute_script("return document.body.dataset.settled") != "yes":
        time.sleep(0.005)


def open_page(driver, settings):
    driver.get(url(settings))
    settle(driver)
    return driver.execute_script("return document.body.dataset")


def engine_ms_of_pair_lookups(driver, series):
    open_page(driver, {"t": "1k", "e": series})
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
    options = webdriver.ChromeOptions()
    for argument in ["--headless", "--no-sandbox", "--disable-gpu"]:
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        open_page(driver, {"t": "4k7"})  # the browser's own first start is not the page's
        first_result = statistics.median(
            float(open_page(driver, {"t": "4k7"})["firstResultMs"]) for _ in range(RUNS))
        pair_e24 = engine_ms_of_pair_lookups(driver, "E24")
        pair_e192 = engine_ms_of_pair_lookups(driver, "E192")
        three = {"t": THREE_TARGET, "n": "3", "e": "E192", "tol": "1"}
        three_web = statistics.median(float(open_page(driver, three)["engineMs"]) for _ in range(RUNS))
    finally:
        driver.quit()
    three_native = cli_ms(["-r", "3", "-e", "E192", "-t", "1", THREE_TARGET])
    page_bytes = sum(f.stat().st_size for f in PAGE_DIR.iterdir() if f.is_file())

    figures = {
        "page_load_to_first_result_ms": first_result,
        "pair_lookup_engine_ms_E24": pair_e24,
        "pair_lookup_engine_ms_E192": pair_e192,
        "three_E192_1pct_engine_ms": three_web,
        "three_E192_1pct_native_cli_ms": three_native,
        "page_bytes": page_bytes,
    }
    pathlib.Path(OUTPUT).write_text(json.dumps(figures, indent=2) + "\n")

    def goal(text, met):
        print(f"  {text:<66} {'met' if met else 'MISSED'}")

    goal(f"web page load to first result {first_result:.0f} ms (< 300 ms)", first_result < 300)
    goal(f"web pair lookup in the engine {pair_e24:.2f} ms E24, {pair_e192:.2f} ms E192 (< 5 ms)",
         max(pair_e24, pair_e192) < 5)
    goal(f"web three resistors E192 1 % {three_web:.0f} ms, {three_web / three_native:.1f}x "
         f"rescombo-cli's {three_native:.0f} ms (< 3x)", three_web < 3 * three_native)
    goal(f"web page files {page_bytes / 1024:.0f} KiB (< 1 MB)", page_bytes < 1000000)


if __name__ == "__main__":
    main()
