// What the workers of both engines share: each message holds the page's settings as [key, value]
// pairs. The answer holds the first lines of the report and of the CSV, for the page to show, and
// the whole of both as UTF-8 bytes for the downloads, handed over without a copy: a report of
// hundreds of thousands of lines never passes through the page's own thread as text. While a run
// works, its progress goes to the page as it comes (page_progress.h).
// Written for the toolchain's own JavaScript optimizer, which does not read destructuring.
// As many as the page shows (page.js).
var LINES_SHOWN = 1000;
var ROWS_SHOWN = 100;

// The length of text's first count lines, and how many lines it holds in all.
function linesHead(text, count) {
  var end = 0;
  var lines = 0;
  while (end < text.length) {
    var next = text.indexOf('\n', end);
    end = next < 0 ? text.length : next + 1;
    if (++lines === count) break;
  }
  var head = end;
  while (end < text.length) {
    var after = text.indexOf('\n', end);
    end = after < 0 ? text.length : after + 1;
    lines++;
  }
  return { head: head, lines: lines };
}

// The same for CSV rows, where a quoted field may hold a line end.
function rowsHead(csv, count) {
  var rows = 0;
  var head = csv.length;
  var quoted = false;
  for (var i = 0; i < csv.length; i++) {
    var c = csv.charCodeAt(i);
    if (c === 34) quoted = !quoted;
    else if (c === 10 && !quoted && ++rows === count) head = i + 1;
  }
  return { head: head, rows: rows };
}

var answering = 0; // the id of the message being answered
// A Blob URL of the page's, which the page revokes to ask the run to stop: the worker cannot hear
// a message while a run works, but it can fetch. Empty: the page cannot ask (from file://).
var stopUrl = '';

Module['onProgress'] = function (text) {
  self.postMessage({ id: answering, progress: text });
};

Module['stopAsked'] = function () {
  if (!stopUrl) return false;
  try {
    var request = new XMLHttpRequest();
    request.open('GET', stopUrl, false);
    request.send();
    return false;
  } catch (error) {
    return true;
  }
};

// Answers each message: run(given, answer) runs the settings given and sets answer.ran (and
// answer.summary, for a list). With endsAtOnce (web_ends_at_once), an engine run on the page's own
// thread (engine_start.js) also answers a message straight away, as answerAtOnce(message), when its
// run ends at once; null for any other, which the page hands to the engine's worker.
function serve(run, endsAtOnce) {
  var clear = Module.cwrap('web_clear', null, []);
  var set = Module.cwrap('web_set', null, ['string', 'string']);
  var text = Module.cwrap('web_text', 'string', []);
  var csv = Module.cwrap('web_csv', 'string', []);
  var message = Module.cwrap('web_message', 'string', []);
  var encoder = new TextEncoder();

  // The message's settings, as the engine's and as given.
  function take(data) {
    clear();
    var given = {};
    for (var i = 0; i < data.settings.length; i++) {
      set(data.settings[i][0], data.settings[i][1]);
      given[data.settings[i][0]] = data.settings[i][1];
    }
    return given;
  }

  function answerOf(given, answer) {
    var start = performance.now();
    run(given, answer);
    answer.ms = performance.now() - start;
    var report = text();
    var table = csv();
    var lines = linesHead(report, LINES_SHOWN);
    var rows = rowsHead(table, ROWS_SHOWN + 1);
    answer.head = report.slice(0, lines.head);
    answer.lines = lines.lines;
    answer.csvHead = table.slice(0, rows.head);
    answer.rows = rows.rows;
    answer.text = encoder.encode(report);
    answer.csv = encoder.encode(table);
    answer.message = message();
    return answer;
  }

  self.onmessage = function (event) {
    var answer = { id: event.data.id };
    answering = event.data.id;
    stopUrl = event.data.stopUrl || '';
    try {
      answerOf(take(event.data), answer);
    } catch (error) {
      answer.failed = String(error);
    }
    self.postMessage(answer, answer.text ? [answer.text.buffer, answer.csv.buffer] : []);
  };

  if (!endsAtOnce) return;
  self.answerAtOnce = function (data) {
    var answer = { id: data.id };
    answering = data.id;
    stopUrl = '';
    try {
      var given = take(data);
      if (!endsAtOnce()) return null;
      answerOf(given, answer);
    } catch (error) {
      answer.failed = String(error);
    }
    return answer;
  };
}
