"""rescombo-cli and rescombo-fewest on a terminal and on a pipe: the progress line on standard error,
--quiet, and Ctrl+C (SIGINT) ending a run after its last whole report with status 130.

Standard error is a pseudo-terminal where the test says so; standard output always goes to a file,
as a script would take it. Usage: progress_line_test.py RESCOMBO_CLI [unittest options]
"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest

CLI = None

# A line drawn in place: back to the line's start, cleared to its end, then the text.
ERASE = b"\r\x1b[K"
# Far beyond what any run here takes; a hung program fails the test instead of stalling it.
RUN_LIMIT_SECONDS = 300


class Run:
    """One program run, standard error on a pseudo-terminal or a pipe, standard output to a file."""

    def __init__(self, arguments, terminal):
        self.out = tempfile.TemporaryFile()
        if terminal:
            reader, writer = pty.openpty()
        else:
            reader, writer = os.pipe()
        self.process = subprocess.Popen([CLI] + arguments, stdin=subprocess.DEVNULL, stdout=self.out,
                                        stderr=writer)
        os.close(writer)
        self.reader = reader
        self.err = b""
        self.deadline = time.monotonic() + RUN_LIMIT_SECONDS

    def read_error_until(self, found):
        """Reads standard error until found(text so far) holds or it ends; whether it held."""
        while not found(self.err):
            if time.monotonic() > self.deadline:
                return False
            ready, _, _ = select.select([self.reader], [], [], 1)
            if not ready:
                continue
            try:
                chunk = os.read(self.reader, 4096)
            except OSError:  # a pseudo-terminal whose other end has closed
                chunk = b""
            if not chunk:
                return found(self.err)
            self.err += chunk
        return True

    def finish(self):
        """Waits for the end; returns (status, standard output, standard error)."""
        self.read_error_until(lambda text: False)
        os.close(self.reader)
        status = self.process.wait(timeout=max(1, self.deadline - time.monotonic()))
        self.out.seek(0)
        out = self.out.read()
        self.out.close()
        return status, out, self.err


def targets_file(count, start, step):
    file = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    for i in range(count):
        file.write("%d T%d\n" % (start + i * step, i))
    file.close()
    return file.name


class ProgressLine(unittest.TestCase):
    # Lookups of four resistors over E192, each a fraction of a second: a run of some seconds.
    LONG_LOOKUP = ["-e", "E192", "-r", "4", "-t", "1", "1000", "2200", "4700", "10000", "22000", "47000"]

    @classmethod
    def setUpClass(cls):
        cls.import_path = targets_file(6, 1000, 1370)
        cls.long_import = ["-e", "E192", "-r", "4", "-t", "1", "--import", cls.import_path]

    @classmethod
    def tearDownClass(cls):
        os.unlink(cls.import_path)

    def test_terminal_sees_the_line_rewritten_and_erased_and_output_unchanged(self):
        cases = [
            ("four resistors", self.LONG_LOOKUP, rb"4 resistors \d{1,3}%"),
            ("import", self.long_import, rb"importing \d/6 targets"),
        ]
        for name, arguments, line in cases:
            with self.subTest(name):
                status, out, err = Run(arguments, terminal=True).finish()
                self.assertEqual(status, 0, err)
                self.assertRegex(err, re.escape(ERASE) + line)
                self.assertTrue(err.endswith(ERASE), err[-60:])
                self.assertNotIn(b"\n", err)
                piped_status, piped_out, piped_err = Run(arguments, terminal=False).finish()
                self.assertEqual(piped_status, 0)
                self.assertEqual(piped_err, b"", "no progress line on a pipe")
                self.assertEqual(out, piped_out)

    def test_quiet_draws_nothing_on_a_terminal(self):
        status, out, err = Run(["--quiet"] + self.long_import, terminal=True).finish()
        self.assertEqual(status, 0)
        self.assertEqual(err, b"")
        self.assertGreater(len(out), 0)


# Enough targets that the import is still running some seconds after its progress line appears.
IMPORT_TARGETS = 20000


class StopSignal(unittest.TestCase):
    # Networks of three over E96 for many thousand targets: every report lists its closest 100 and
    # ends with the line that counts the rest.
    @classmethod
    def setUpClass(cls):
        cls.import_path = targets_file(IMPORT_TARGETS, 1000, 17)

    @classmethod
    def tearDownClass(cls):
        os.unlink(cls.import_path)

    def stopped_run(self, extra):
        run = Run(["-e", "E96", "-r", "3", "-t", "1", "--import", self.import_path] + extra, terminal=True)
        # Once a few hundred reports are out, midway through the import.
        self.assertTrue(run.read_error_until(lambda text: any(
                            int(done) >= 200 for done in re.findall(rb"importing (\d+)/%d" % IMPORT_TARGETS, text))),
                        run.err[-200:])
        run.process.send_signal(signal.SIGINT)
        return run.finish()

    def test_text_ends_after_the_last_whole_report(self):
        status, out, err = self.stopped_run([])
        self.assertEqual(status, 130)
        self.assertRegex(err, re.escape(ERASE) + rb"rescombo-cli: stopped\r?\n$")
        lines = out.decode().split("\n")
        self.assertEqual(lines.pop(), "", "the last line is whole")
        headers = [i for i, line in enumerate(lines) if line.startswith("SERIES")]
        self.assertGreater(len(headers), 100)
        self.assertLess(len(headers), IMPORT_TARGETS)
        for i, header in enumerate(headers):
            self.assertIn(" T%d " % i, lines[header])
            end = headers[i + 1] if i + 1 < len(headers) else len(lines)
            self.assertEqual(end - header, 102, "header, 100 networks, the count of the rest")
            self.assertRegex(lines[end - 1], r"^\.\.\.and \d+ more within tolerance\.$")

    def test_csv_ends_after_the_last_whole_row_of_a_whole_report(self):
        status, out, err = self.stopped_run(["--format", "csv"])
        self.assertEqual(status, 130)
        self.assertRegex(err, re.escape(ERASE) + rb"rescombo-cli: stopped\r?\n$")
        lines = out.decode().split("\n")
        self.assertEqual(lines.pop(), "", "the last row is whole")
        self.assertTrue(lines.pop(0).startswith("connection,label,"))
        labels = [line.split(",")[1] for line in lines]
        self.assertTrue(all(len(line.split(",")) == 14 for line in lines))
        reports = len(labels) // 100
        self.assertGreater(reports, 100)
        self.assertEqual(labels, ["T%d" % (i // 100) for i in range(100 * reports)])


class FewestProgress(unittest.TestCase):
    # Random-looking targets that the solver cannot prove in the time given.
    @classmethod
    def setUpClass(cls):
        file = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
        value = 12345
        for _ in range(300):
            value = value * 1103515245 + 12345 & 0x7FFFFFFF
            file.write("%d\n" % (100 + value % 999900))
        file.close()
        cls.targets = file.name

    @classmethod
    def tearDownClass(cls):
        os.unlink(cls.targets)

    def test_progress_lines_on_the_pipe_follow_the_search(self):
        status, out, err = Run(["fewest", "--seconds", "2", "--progress", "--import", self.targets],
                               terminal=False).finish()
        self.assertEqual(status, 0, err)
        lines = err.decode().splitlines()
        self.assertGreater(len(lines), 1)
        found = [tuple(map(int, re.fullmatch(r"progress (\d+) (\d+)", line).groups())) for line in lines]
        self.assertEqual(found, sorted(set(found), key=found.index), "each line a change")
        values = [f for f, n in found]
        bounds = [n for f, n in found]
        self.assertEqual(values, sorted(values, reverse=True))
        self.assertEqual(bounds, sorted(bounds))
        report = out.decode().splitlines()
        self.assertEqual(report[1].split()[1], str(values[-1]), "the report's values are the last line's")

    def test_terminal_line_and_ctrl_c_end_with_the_best_answer_so_far(self):
        run = Run(["fewest", "--seconds", "60", "--import", self.targets], terminal=True)
        self.assertTrue(run.read_error_until(lambda text: re.search(rb"fewest: \d+ values, at least \d+ needed",
                                                                    text)), run.err[-200:])
        run.process.send_signal(signal.SIGINT)
        status, out, err = run.finish()
        self.assertEqual(status, 130)
        self.assertRegex(err, re.escape(ERASE) + rb"rescombo-cli: stopped\r?\n$")
        report = out.decode().splitlines()
        self.assertTrue(report[0].startswith("FEWEST VALUES"))
        self.assertRegex(report[2], r"^Best found in \d+ s; ")
        self.assertEqual(len(report), 3 + 300)


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
