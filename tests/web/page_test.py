#!/usr/bin/python3
"""The web page in a real browser (headless Chromium, started here) against rescombo-cli: the same
inputs give the same report lines and the same CSV, byte for byte, and the same refusals.

    page_test.py PAGE_DIR RESCOMBO_CLI [unittest options]

PAGE_DIR is the folder scripts/web builds (build-web). Screenshots go to $RESCOMBO_WEB_SCREENSHOTS
when it is set (docs/ for the README), else to a temporary folder.
"""
import csv as csv_module
import functools
import io
import http.server
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

PAGE_DIR = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
CLI = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
SETTLE_SECONDS = 60

PARTS = "# drawer 3\n4k7   0805  x100\n10.2\n1M\n330\n2k2\n68\n"
PARTS_WITH_BAD_LINE = "4k7\n10.2\n4k7x\n1M\n"

# The page's address settings, and the same inputs as rescombo-cli's arguments.
LOOKUPS = [
    ("E6 series", {"t": "4k7", "e": "E6"}, ["-e", "E6", "4k7"]),
    ("E12 parallel", {"t": "1k5", "e": "E12", "c": "parallel"}, ["-e", "E12", "-c", "parallel", "1k5"]),
    ("E24 default", {"t": "1200"}, ["1200"]),
    ("E24+E96 parallel", {"t": "28366", "e": "E24+E96", "c": "parallel"},
     ["-e", "E24+E96", "-c", "parallel", "28366"]),
    ("E48 series with tolerance and voltage", {"t": "10k", "e": "E48", "tol": "0.25", "v": "12"},
     ["-e", "E48", "-t", "0.25", "--voltage", "12", "10k"]),
    ("E96 parallel", {"t": "2M2", "e": "E96", "c": "parallel"}, ["-e", "E96", "-c", "parallel", "2M2"]),
    ("E192 series", {"t": "470R", "e": "E192"}, ["-e", "E192", "470R"]),
    ("no combination", {"t": "10999999", "e": "E6", "tol": "0"}, ["-e", "E6", "-t", "0", "10999999"]),
    ("three in series", {"t": "4k7", "n": "3", "limit": "12"}, ["-r", "3", "-l", "12", "4k7"]),
    ("three in parallel, all listed", {"t": "27", "n": "3", "c": "parallel", "e": "E12", "tol": "0.1", "limit": "0"},
     ["-r", "3", "-c", "parallel", "-e", "E12", "-t", "0.1", "-l", "0", "27"]),
    ("three in E192, cut at the default limit", {"t": "12345", "n": "3", "e": "E192"},
     ["-r", "3", "-e", "E192", "12345"]),
    ("four in series", {"t": "4321", "n": "4", "e": "E12", "limit": "20"}, ["-r", "4", "-e", "E12", "-l", "20", "4321"]),
    ("four in parallel, nothing within", {"t": "12345", "n": "4", "e": "E6", "c": "parallel", "tol": "0"},
     ["-r", "4", "-e", "E6", "-c", "parallel", "-t", "0", "12345"]),
    ("best of one to four, three of each", {"t": "1234", "n": "best", "tol": "0.1"},
     ["-r", "best", "-t", "0.1", "1234"]),
    ("best of one to four in E12, five of each", {"t": "4k7", "n": "best", "e": "E12", "limit": "5"},
     ["-r", "best", "-e", "E12", "-l", "5", "4k7"]),
    ("parts list", {"t": "5k", "parts": PARTS, "tol": "5"}, ["--parts", "{parts}", "-t", "5", "5k"]),
    ("parts list, three in parallel", {"t": "50", "parts": PARTS, "n": "3", "c": "parallel"},
     ["--parts", "{parts}", "-r", "3", "-c", "parallel", "50"]),
    ("divider", {"mode": "divider", "vin": "5", "vout": "3.3"}, ["divider", "--vin", "5", "--vout", "3.3"]),
    ("divider, every field", {"mode": "divider", "vin": "12", "vout": "1.25", "tol": "0.5", "tmin": "10k",
                              "tmax": "470k", "ptol": "0.1", "limit": "7", "e": "E96"},
     ["-e", "E96", "-l", "7", "divider", "--vin", "12", "--vout", "1.25", "-t", "0.5", "--total-min", "10k",
      "--total-max", "470k", "--part-tolerance", "0.1"]),
    ("divider over parts", {"mode": "divider", "vin": "3.3", "vout": "1.8", "parts": PARTS, "tol": "10"},
     ["--parts", "{parts}", "divider", "--vin", "3.3", "--vout", "1.8", "-t", "10"]),
]

# Inputs both refuse: the page shows the command line's own words for them and no report, naming a
# field as the page labels it where the command line names its option.
REFUSALS = [
    ("glued letter", {"t": "4k7x"}, ["4k7x"]),
    ("sign", {"t": "-1200"}, ["--", "-1200"]),
    ("exponent", {"t": "1e3"}, ["1e3"]),
    ("tenths", {"t": "4R7"}, ["4R7"]),
    ("voltage with a unit", {"t": "4k7", "v": "3V"}, ["--voltage", "3V", "4k7"]),
    ("negative tolerance", {"t": "4k7", "tol": "-1"}, ["--tolerance", "-1", "4k7"]),
    ("limit in fractions", {"t": "4k7", "n": "3", "limit": "1.5"}, ["-r", "3", "--limit", "1.5", "4k7"]),
    ("zero", {"t": "0"}, ["0"]),
    ("above the range", {"t": "11M"}, ["11M"]),
    ("Vout above Vin", {"mode": "divider", "vin": "3.3", "vout": "5"}, ["divider", "--vin", "3.3", "--vout", "5"]),
    ("totals crossed", {"mode": "divider", "vin": "5", "vout": "3.3", "tmin": "1M", "tmax": "1k"},
     ["divider", "--vin", "5", "--vout", "3.3", "--total-min", "1M", "--total-max", "1k"]),
    ("total above 100M", {"mode": "divider", "vin": "5", "vout": "3.3", "tmax": "200M"},
     ["divider", "--vin", "5", "--vout", "3.3", "--total-max", "200M"]),
    ("total in tenths", {"mode": "divider", "vin": "5", "vout": "3.3", "tmin": "4R7"},
     ["divider", "--vin", "5", "--vout", "3.3", "--total-min", "4R7"]),
    ("Vin not a number", {"mode": "divider", "vin": "5V", "vout": "3.3"}, ["divider", "--vin", "5V", "--vout", "3.3"]),
    ("negative divider tolerance", {"mode": "divider", "vin": "5", "vout": "3.3", "tol": "-1"},
     ["divider", "--vin", "5", "--vout", "3.3", "--tolerance", "-1"]),
    ("part tolerance of 100", {"mode": "divider", "vin": "5", "vout": "3.3", "ptol": "100"},
     ["divider", "--vin", "5", "--vout", "3.3", "--part-tolerance", "100"]),
]

FIELDS = {"--vin": "Vin", "--vout": "Vout", "--total-min": "Total min", "--total-max": "Total max",
          "--tolerance": "Tolerance", "--part-tolerance": "Part tolerance", "--voltage": "Voltage", "--limit": "Limit"}


def in_page_words(message):
    """The command line's message with each option named as the page's field."""
    return " ".join(FIELDS.get(word, word) for word in message.split(" "))


def page_url(settings, base=None):
    base = base or (PAGE_DIR / "index.html").as_uri()
    return base + "?" + urllib.parse.urlencode(settings, quote_via=urllib.parse.quote)


class Browser:
    """One headless Chromium for the whole run."""

    def __init__(self):
        options = webdriver.ChromeOptions()
        for argument in ["--headless", "--no-sandbox", "--disable-gpu", "--window-size=1280,1000"]:
            options.add_argument(argument)
        options.binary_location = "/usr/bin/chromium"
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def settle(self):
        """Waits until the page shows the answer to its latest settings."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while self.script("return document.body.dataset.settled") != "yes":
            if time.monotonic() > deadline:
                raise AssertionError("the page did not settle")
            time.sleep(0.02)

    def open(self, url):
        self.driver.get(url)
        self.settle()

    def report(self):
        return self.script("return document.getElementById('report').textContent")

    def message(self):
        return self.script("return document.getElementById('message').textContent")

    def downloaded(self, link_id):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "fetch(document.getElementById(arguments[0]).href).then(r => r.text())"
            ".then(done, e => done('fetch failed: ' + e));", link_id)

    def table(self):
        """The table's headings and rows as shown, without the copy column and the line that counts
        rows not shown."""
        return self.script(
            "return [...document.querySelectorAll('#table tr')].filter(r => r.cells.length > 1)"
            ".map(r => [...r.cells].slice(0, -1).map(c => c.textContent))")

    def field(self, name):
        return self.driver.find_element(By.ID, name)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def run_cli(arguments, parts_dir):
    command = [CLI] + [a.replace("{parts}", os.path.join(parts_dir, "parts")) for a in arguments]
    return subprocess.run(command, capture_output=True, text=True, timeout=120)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (PAGE_DIR / "index.html").exists():
            raise RuntimeError(f"no page in {PAGE_DIR}: build it with scripts/web")
        cls.browser = Browser()
        cls.parts_dir = tempfile.mkdtemp()
        pathlib.Path(cls.parts_dir, "parts").write_text(PARTS)

    @classmethod
    def tearDownClass(cls):
        cls.browser.driver.quit()

    def test_lookups_give_the_command_lines_lines_and_csv(self):
        for name, settings, arguments in LOOKUPS:
            with self.subTest(name):
                self.browser.open(page_url(settings))
                text = run_cli(arguments, self.parts_dir)
                csv = run_cli(["-f", "csv"] + arguments, self.parts_dir)
                self.assertEqual(text.returncode, 0, text.stderr)
                self.assertEqual(self.browser.message(), "")
                self.assertEqual(self.browser.report(), text.stdout)
                self.assertEqual(self.browser.downloaded("csv"), csv.stdout)
                self.assertEqual(self.browser.downloaded("txt"), text.stdout)
                self.assertEqual(self.browser.table(), list(csv_module.reader(io.StringIO(csv.stdout)))[:1001])

    def test_refusals_show_the_command_lines_words_and_no_report(self):
        for name, settings, arguments in REFUSALS:
            with self.subTest(name):
                self.browser.open(page_url(settings))
                refused = run_cli(arguments, self.parts_dir)
                self.assertEqual(refused.returncode, 2)
                said = in_page_words(refused.stderr.splitlines()[0].removeprefix("rescombo-cli: "))
                self.assertEqual(self.browser.message(), said)
                self.assertEqual(self.browser.report(), "")

    def test_no_target_shows_the_form_alone(self):
        self.browser.open((PAGE_DIR / "index.html").as_uri())
        self.assertEqual((self.browser.report(), self.browser.message()), ("", ""))
        self.assertFalse(self.browser.field("results").is_displayed())

    def test_parts_list_with_a_bad_line_shows_its_message_and_no_report(self):
        bad_dir = tempfile.mkdtemp()
        pathlib.Path(bad_dir, "parts").write_text(PARTS_WITH_BAD_LINE)
        refused = subprocess.run([CLI, "--parts", "parts", "5k"], cwd=bad_dir, capture_output=True, text=True)
        self.assertEqual(refused.stderr, "rescombo-cli: parts:3: not a resistance: 4k7x\n")

        browser = self.browser
        browser.open(page_url({"t": "5k", "tol": "5"}))
        parts = browser.field("parts")
        parts.send_keys(PARTS)
        browser.settle()
        good_report = run_cli(["--parts", "{parts}", "-t", "5", "5k"], self.parts_dir).stdout
        self.assertEqual(browser.report(), good_report)

        parts.clear()
        parts.send_keys(PARTS_WITH_BAD_LINE)
        browser.settle()
        self.assertEqual(browser.message(), "parts:3: not a resistance: 4k7x")
        self.assertEqual(browser.report(), "")

        # Mended, the list gives its report again; taken away, the series is back in force.
        parts.clear()
        parts.send_keys(PARTS)
        browser.settle()
        self.assertEqual((browser.message(), browser.report()), ("", good_report))
        parts.clear()
        browser.script("document.getElementById('parts').dispatchEvent(new Event('input', {bubbles: true}))")
        browser.settle()
        self.assertEqual(browser.report(), run_cli(["-t", "5", "5k"], self.parts_dir).stdout)

    def test_typed_settings_round_trip_through_the_address(self):
        browser = self.browser
        browser.open((PAGE_DIR / "index.html").as_uri())
        Select(browser.field("e")).select_by_value("E24+E96")
        Select(browser.field("c")).select_by_value("parallel")
        Select(browser.field("n")).select_by_value("3")
        browser.field("limit").send_keys("5")
        browser.field("tol").send_keys("0.5")
        browser.field("v").send_keys("5")
        browser.field("t").send_keys("4.7k", Keys.ENTER)
        browser.settle()
        address = browser.driver.current_url
        self.assertIn("e=E24%2BE96", address)
        report = browser.report()
        self.assertEqual(report, run_cli(["-e", "E24+E96", "-c", "parallel", "-r", "3", "-l", "5", "-t", "0.5",
                                          "--voltage", "5", "4.7k"], self.parts_dir).stdout)

        browser.open((PAGE_DIR / "index.html").as_uri())
        browser.open(address)
        restored = {name: browser.field(name).get_attribute("value") for name in ["t", "tol", "v", "c", "e", "n", "limit"]}
        self.assertEqual(restored, {"t": "4.7k", "tol": "0.5", "v": "5", "c": "parallel", "e": "E24+E96", "n": "3",
                                    "limit": "5"})
        self.assertEqual(browser.report(), report)

    def test_divider_typed_into_the_form_gives_the_command_lines_report(self):
        browser = self.browser
        browser.open(page_url({"t": "4k7"}))
        browser.driver.find_element(By.CSS_SELECTOR, "input[name=mode][value=divider]").click()
        browser.settle()
        self.assertFalse(browser.field("t").is_displayed())
        browser.field("vin").send_keys("12")
        browser.field("vout").send_keys("1.25")
        browser.field("tmax").send_keys("470k", Keys.ENTER)
        browser.settle()
        self.assertIn("mode=divider", browser.driver.current_url)
        self.assertEqual(browser.report(), run_cli(["divider", "--vin", "12", "--vout", "1.25", "--total-max", "470k"],
                                                   self.parts_dir).stdout)

    def test_parts_list_lines_round_trip_through_the_address(self):
        browser = self.browser
        browser.open(page_url({"t": "5k", "parts": PARTS}))
        self.assertIn("parts=%23+drawer+3%0A4k7+++0805++x100%0A10.2%0A", browser.driver.current_url)
        self.assertNotIn("e=", browser.driver.current_url)
        self.assertEqual(browser.field("parts").get_attribute("value"), PARTS)

    def test_served_page_gives_the_same_report(self):
        handler = functools.partial(QuietHandler, directory=str(PAGE_DIR))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            self.browser.open(page_url({"t": "4k7", "e": "E12"}, f"http://127.0.0.1:{server.server_port}/index.html"))
            self.assertEqual(self.browser.report(), run_cli(["-e", "E12", "4k7"], self.parts_dir).stdout)
        finally:
            server.shutdown()
            server.server_close()

    def test_page_fits_phone_and_desktop_widths(self):
        folder = os.environ.get("RESCOMBO_WEB_SCREENSHOTS") or tempfile.mkdtemp()
        driver = self.browser.driver
        for name, width, height in [("web-phone", 390, 1100), ("web-desktop", 1280, 1000)]:
            with self.subTest(name):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": height, "deviceScaleFactor": 1,
                                        "mobile": width < 600})
                self.browser.open(page_url({"t": "4k7", "e": "E24", "c": "parallel"}))
                self.assertLessEqual(self.browser.script("return document.documentElement.scrollWidth"), width)
                driver.save_screenshot(os.path.join(folder, name + ".png"))
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
