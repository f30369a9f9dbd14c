// The page: reads the form, keeps it in the address (one history entry per lookup), and shows what
// the engine answers. The engine runs in a worker, so a long search never blocks the page (a run
// known to end at once runs on the page's own thread); a newer input or Stop ends the worker at
// once and starts another from the module compiled at load.
'use strict';

// A lookup starts when typing pauses this long (or on Enter); a refusal waits for a longer pause,
// so that the beginning of a word being typed ("33." of "33.2k") is never shown as an error.
const LOOKUP_PAUSE_MS = 500;
const REFUSAL_PAUSE_MS = 1000;
// A lookup answered sooner shows no sign of work, so that quick answers do not flicker.
const SEARCHING_SHOWN_AFTER_MS = 100;
const COPIED_SHOWN_MS = 1500;
// A fewest values' search asked to stop answers with the best it has found; one that has not
// answered within this long is ended.
const STOP_ANSWER_MS = 1000;
// The engine's worker sends at most this many report lines and table rows; the downloads hold all.
// A table lays out far slower than text: a thousand rows of cards held a phone's page for seconds.
const LINES_SHOWN = 1000;
const ROWS_SHOWN = 100;
const REPORT_BLOCK_LINES = 50;
// The table's rows go in this many a frame, each frame laying out and painting only the rows it
// adds: a hundred rows with their drawings at once held the page for 150 ms, ten for up to 30 ms of
// processor time.
const ROWS_A_FRAME = 5;
// The settings each mode reads: a lookup (''), the divider, a list of targets, the fewest values.
const MODE_KEYS = {
  '': ['t', 'tol', 'v', 'c', 'e', 'span', 'n', 'limit', 'parts'],
  divider: ['vin', 'vout', 'tol', 'tmin', 'tmax', 'ptol', 'limit', 'e', 'span', 'parts'],
  list: ['list', 'tol', 'v', 'c', 'e', 'span', 'n', 'limit', 'parts'],
  fewest: ['list', 'tol', 'connect', 'e', 'span', 'parts', 'sec'],
};
const ALL_KEYS = [...new Set(Object.values(MODE_KEYS).flat())];
// Columns that a report repeats on every row: a phone shows them once, above the cards.
const CONSTANT_COLUMNS = ['connection', 'label', 'target', 'tolerance', 'voltage', 'vin', 'vout', 'part_tolerance'];
// A network's form ("R1+(R2|R3)"), drawn beside it; the fewest values' forms are words ("series").
const NETWORK_FORM = /R\d/;
// Columns on a card's second line.
const SECOND_LINE = /^(p\d_mw|current_ua|out_min|out_max)$/;

const form = document.getElementById('form');
const field = (name) => document.getElementById(name);

let started = false; // the address has been read into the form
let running = null; // the request an engine works on
let queued = null; // the newest request, waiting for its engine
let latestId = 0;
let lookupTimer = 0;
let refusalTimer = 0;
let searchingTimer = 0;
let lastInput = 0;
let readingFile = false; // a list chosen as a file, on its way in
let tableShown = 0; // counts the tables shown, so that rows still coming for an older one are dropped
let rowsComing = false; // the table's later rows wait for the next frames
// Values from the address that a choice does not offer: the engine refuses them in its own words.
let unmatched = {};
let defaults = {};
const downloads = {}; // id: { bytes, type, url }

function mode() {
  return form.elements.mode.value;
}

function value(key) {
  return key in unmatched ? unmatched[key] : field(key).value;
}

// The settings the engine reads for a mode as [key, value] pairs, the empty ones left out: those
// take the command line's defaults, which the empty fields show.
function settings(kind) {
  const pairs = kind ? [['mode', kind]] : [];
  for (const key of MODE_KEYS[kind]) {
    const text = value(key);
    if (text === '') continue;
    if ((key === 'e' || key === 'span') && field('parts').value !== '') continue; // the parts take their place
    if (key === 'limit' && kind !== 'divider' && value('n') === '2') continue;
    pairs.push([key, text]);
  }
  return pairs;
}

// The address keeps the other modes' fields too, so that switching back finds them.
function addressSettings() {
  const pairs = settings(mode());
  const given = new Set(['mode', ...pairs.map((pair) => pair[0])]);
  for (const kind of Object.keys(MODE_KEYS)) {
    for (const pair of settings(kind)) {
      if (given.has(pair[0])) continue;
      given.add(pair[0]);
      pairs.push(pair);
    }
  }
  return pairs;
}

function fitFormToSettings() {
  const divider = mode() === 'divider';
  form.classList.toggle('divider', divider);
  form.classList.toggle('list', mode() === 'list' || mode() === 'fewest');
  form.classList.toggle('fewest', mode() === 'fewest');
  form.classList.toggle('pairs', !divider && value('n') === '2');
  const tolerance = divider ? 'divider' : field('parts').value !== '' ? 'parts' : field('e').value;
  field('tol').placeholder = defaults['tol:' + tolerance] || '';
  field('e').disabled = field('span').disabled = field('parts').value !== '';
}

function writeAddress(how) {
  const address = '?' + new URLSearchParams(addressSettings()).toString();
  if (address === location.search || how === 'history') return;
  if (how === 'start') history.replaceState(null, '', address);
  else history.pushState(null, '', address);
}

function defaultOption(select) {
  return [...select.options].find((option) => option.defaultSelected) || select.options[0];
}

// Names in any case (c=PARALLEL, e=e96); a name no choice offers is kept aside for the engine to
// refuse, and the choice shows its default.
function readAddress() {
  const params = new URLSearchParams(location.search);
  unmatched = {};
  const kind = (params.get('mode') || '').toLowerCase();
  form.elements.mode.value = kind in MODE_KEYS ? kind : '';
  for (const key of ALL_KEYS) {
    const element = field(key);
    const text = params.get(key);
    if (element.tagName !== 'SELECT') {
      element.value = text === null ? '' : text;
      continue;
    }
    const named = text === null ? defaultOption(element)
      : [...element.options].find((option) => option.value.toLowerCase() === text.toLowerCase());
    element.value = (named || defaultOption(element)).value;
    if (!named) unmatched[key] = text;
  }
}

// how: 'start' (the address at load), 'typing' (after a pause), 'enter', 'change' (a choice or the
// mode), 'history' (Back or Forward).
function lookUp(how) {
  clearTimeout(lookupTimer);
  clearTimeout(refusalTimer);
  lookupTimer = refusalTimer = 0;
  fitFormToSettings();
  writeAddress(how);
  queued = { id: ++latestId, settings: settings(mode()), how, engine: mode() === 'fewest' ? fewest : lookups };
  if (running) restartEngine(running.engine);
  send();
}

function typed() {
  lastInput = performance.now();
  clearTimeout(lookupTimer);
  clearTimeout(refusalTimer);
  refusalTimer = 0;
  // Whatever the engine works on now answers an older input.
  if (running) {
    endRunning();
    showSearching(false);
  }
  lookupTimer = setTimeout(() => lookUp('typing'), LOOKUP_PAUSE_MS);
  markSettled();
}

function send() {
  if (queued && !queued.engine.compiled) loadEngine(queued.engine);
  if (queued && !running && queued.engine.onPage) answerOnPage();
  if (queued && !queued.engine.ready && queued.engine === fewest) field('status').textContent = 'Loading the solver…';
  if (queued && queued.engine.ready && !running) {
    running = queued;
    queued = null;
    // A served page can ask a fewest values' search to stop (worker_answer.js).
    if (running.engine === fewest && !FROM_FILE) running.stopUrl = URL.createObjectURL(new Blob());
    running.engine.worker.postMessage({ id: running.id, settings: running.settings, stopUrl: running.stopUrl });
    clearTimeout(searchingTimer);
    searchingTimer = setTimeout(() => showSearching(true), SEARCHING_SHOWN_AFTER_MS);
  }
  markSettled();
}

// A run that ends at once is answered on the page's own thread (engine_start.js); any other stays
// queued for the worker.
function answerOnPage() {
  const request = queued;
  const answer = request.engine.onPage.answerAtOnce({ id: request.id, settings: request.settings });
  if (!answer) return;
  queued = null;
  if (answer.failed) {
    // Not asked again: the worker takes every later run.
    request.engine.onPage = null;
    refuse('The engine stopped: ' + answer.failed, true);
    return;
  }
  show(answer, request);
}

// For tests and the benchmark: whether the page shows the answer to its latest settings.
function markSettled() {
  const settled = started && !running && !queued && !lookupTimer && !refusalTimer && !readingFile && !rowsComing;
  document.body.dataset.settled = settled ? 'yes' : 'no';
}

// The engine's progress, when it reports one: "Searching… 37 %", "Searching… 14 found, at least 11
// needed".
function showSearching(on, progress) {
  clearTimeout(searchingTimer);
  field('results').classList.toggle('stale', on);
  field('stop').hidden = !on;
  field('status').textContent = !on ? '' : progress === undefined ? 'Searching…' : `Searching… ${progress}`;
}

function stop() {
  queued = null;
  if (running) endRunning();
  showSearching(false);
  field('status').textContent = running ? 'Stopping…' : 'Stopped';
  markSettled();
}

// A fewest values' search that can be asked to stop answers with the best it has found so far, as
// rescombo-cli fewest does after Ctrl+C; anything else is ended at once.
function endRunning() {
  const request = running;
  if (!request.stopUrl) {
    restartEngine(request.engine);
    return;
  }
  if (request.stopTimer) return;
  URL.revokeObjectURL(request.stopUrl);
  request.stopTimer = setTimeout(() => {
    if (running !== request) return;
    restartEngine(request.engine);
    field('status').textContent = 'Stopped';
    send();
  }, STOP_ANSWER_MS);
}

function runningEnded() {
  clearTimeout(running.stopTimer);
  if (running.stopUrl) URL.revokeObjectURL(running.stopUrl);
  running = null;
}

function refuse(message, alert) {
  const shown = field('message');
  // Only a refusal after Enter interrupts a screen reader; one shown after a pause is read politely.
  if (alert) shown.setAttribute('role', 'alert');
  else shown.removeAttribute('role');
  shown.textContent = message;
  field('report').textContent = '';
  field('results').hidden = true;
  field('status').textContent = '';
  tableShown++; // its rows still to come are not shown
  rowsComing = false;
}

// 383,115: written here, since the first toLocaleString of a page loads the locale's data, which
// takes longer than the whole table.
function thousands(count) {
  return String(count).replace(/\B(?=(\d{3})+$)/g, ',');
}

function more(id, count, shown, what) {
  const line = field(id);
  line.hidden = count <= shown;
  line.textContent = `… ${thousands(count - shown)} more ${what} in the downloads`;
}

function show(answer, request) {
  showSearching(false);
  if (!answer.ran) {
    if (request.how === 'typing' && answer.message) {
      // Kept back until typing has paused long enough; the previous report stays, dimmed.
      field('results').classList.add('stale');
      refusalTimer = setTimeout(() => {
        refusalTimer = 0;
        refuse(answer.message, false);
        markSettled();
      }, Math.max(0, lastInput + REFUSAL_PAUSE_MS - performance.now()));
      return;
    }
    refuse(answer.message, request.how === 'enter');
    return;
  }
  refuse('', false);
  field('summary').textContent = answer.summary || '';
  showReport(answer.head);
  more('more-lines', answer.lines, LINES_SHOWN, 'lines');
  showTable(answer.csvHead);
  // A phone shows no report text: the values to stock, and whether they are proven fewest, go above
  // the cards.
  if (request.engine === fewest) field('constants').textContent = answer.head.split('\n').slice(1, 3).join(' · ');
  more('more-rows', answer.rows - 1, ROWS_SHOWN, 'rows');
  const name = downloadName();
  download('csv', answer.csv, 'text/csv', name + '.csv');
  download('txt', answer.text, 'text/plain', name + '.txt');
  field('copy').onclick = () => copyText(new TextDecoder().decode(answer.text), field('copy'));
  field('results').hidden = false;
  const results = answer.rows - 1;
  // The fewest values' third line says whether they are proven fewest.
  field('status').textContent = request.engine === fewest
    ? (answer.stopped ? 'Stopped. ' : '') + answer.head.split('\n')[2]
    : results === 1 ? '1 result' : `${thousands(results)} results`;
  // After the next frame is drawn: scrolling now would lay the long report out at once, in this task.
  if (request.how === 'enter')
    requestAnimationFrame(() => setTimeout(() => field('results').scrollIntoView({ block: 'start' })));
  document.body.dataset.engineMs = answer.ms;
  if (!document.body.dataset.firstResultMs) {
    document.body.dataset.firstResultMs = performance.now();
    // Once the first result is shown, so that caching the files for offline use, or fetching them
    // again for the next visit, does not slow it.
    if (!FROM_FILE && 'serviceWorker' in navigator) {
      navigator.serviceWorker.register('service_worker.js');
      if (navigator.serviceWorker.controller) navigator.serviceWorker.controller.postMessage('refresh');
    }
  }
}

// The report's lines in blocks that the browser lays out only when scrolled into view: laying out a
// thousand lines of text at once held the page for a second.
function showReport(text) {
  const report = field('report');
  report.textContent = '';
  let at = 0;
  while (at < text.length) {
    let end = at;
    for (let line = 0; line < REPORT_BLOCK_LINES && end < text.length; line++) {
      const newline = text.indexOf('\n', end);
      end = newline < 0 ? text.length : newline + 1;
    }
    report.appendChild(document.createElement('span')).textContent = text.slice(at, end);
    at = end;
  }
}

// What a download holds, in its name: rescombo-4k7-E96-parallel.csv.
function downloadName() {
  const set = field('parts').value !== '' ? 'parts' : value('e');
  const networks = value('n') === '2' ? [] : [value('n') + '-resistors'];
  const words = mode() === 'divider'
    ? ['divider', value('vin') || defaults.vin, value('vout') || defaults.vout, set]
    : mode() === 'fewest' ? ['fewest', set, value('connect')]
      : [mode() === 'list' ? 'list' : value('t'), set, value('c'), ...networks];
  return ['rescombo', ...words].join('-').replace(/[^A-Za-z0-9.,+_-]+/g, '_');
}

// A download's file is made when the link is about to be used: making one of a report of tens of
// megabytes holds the page while the browser copies it.
function download(id, bytes, type, name) {
  if (downloads[id]) URL.revokeObjectURL(downloads[id].url);
  downloads[id] = { bytes, type, url: '' };
  field(id).href = '#';
  field(id).download = name;
}

function prepareDownload(event) {
  const held = downloads[event.currentTarget.id];
  if (!held.url) held.url = URL.createObjectURL(new Blob([held.bytes], { type: held.type + ';charset=utf-8' }));
  event.currentTarget.href = held.url;
}

// RFC 4180 rows: fields split at commas, quoted fields may hold commas, quotes and line ends. A
// row without quotes is split at once.
function csvRows(text) {
  const rows = [];
  let at = 0;
  while (at < text.length) {
    const newline = text.indexOf('\n', at);
    const end = newline < 0 ? text.length : newline;
    const line = text.slice(at, end);
    if (!line.includes('"')) {
      rows.push(line.split(','));
      at = end + 1;
      continue;
    }
    const row = [];
    let cell = '';
    let quoted = false;
    for (; at < text.length; at++) {
      const c = text[at];
      if (quoted) {
        if (c === '"' && text[at + 1] === '"') cell += text[at++];
        else if (c === '"') quoted = false;
        else cell += c;
      } else if (c === '"') quoted = true;
      else if (c === ',') {
        row.push(cell);
        cell = '';
      } else if (c === '\n') break;
      else cell += c;
    }
    row.push(cell);
    rows.push(row);
    at++;
  }
  return rows;
}

const drawings = new Map();

// One drawing a form, made once.
function drawingOf(form) {
  if (!drawings.has(form)) drawings.set(form, networkImage(form));
  return drawings.get(form);
}

function escaped(text) {
  return text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
}

// A table on a wide screen; on a phone each row is a card, with the columns every row repeats
// shown once above the cards. The rows are written as markup: the browser reads it faster than it
// builds the same rows node by node.
function showTable(csv) {
  const table = field('table');
  table.textContent = '';
  const [headings, ...rows] = csvRows(csv);
  const constant = headings.map((heading, column) =>
    CONSTANT_COLUMNS.includes(heading) && rows.every((cells) => cells[column] === rows[0][column]));
  field('constants').textContent = rows.length === 0 ? '' : headings
    .map((heading, column) => (constant[column] && rows[0][column] !== '' ? `${heading} ${rows[0][column]}` : ''))
    .filter((text) => text !== '').join(' · ');
  const head = table.createTHead().insertRow();
  for (const heading of headings) head.appendChild(document.createElement('th')).textContent = heading;
  head.appendChild(document.createElement('th')).textContent = 'copy';
  const classes = headings.map((heading, column) =>
    constant[column] ? ' class="constant"' : SECOND_LINE.test(heading) ? ' class="second"' : '');
  const labels = headings.map((heading) => escaped(columnName(heading)));
  const rowMarkup = (cells, index) => '<tr>' + cells.map((text, column) =>
    `<td${classes[column]} data-label="${labels[column]}">${escaped(text)}` +
    (headings[column] === 'form' && NETWORK_FORM.test(text) ? drawingOf(text) : '') + '</td>').join('') +
    `<td><button type="button" data-row="${index}" aria-label="Copy row ${index + 1}">Copy</button></td></tr>`;
  table.onclick = (event) => {
    const row = event.target.dataset.row;
    if (row !== undefined) copyText(rows[row].join('\t'), event.target);
  };
  const body = table.createTBody();
  const shown = ++tableShown;
  let next = 0;
  const addRows = () => {
    if (shown !== tableShown) return;
    const end = Math.min(rows.length, next + ROWS_A_FRAME);
    body.insertAdjacentHTML('beforeend', rows.slice(next, end).map((cells, at) => rowMarkup(cells, next + at)).join(''));
    next = end;
    rowsComing = next < rows.length;
    // After the frame that shows these rows is drawn.
    if (rowsComing) requestAnimationFrame(() => setTimeout(addRows));
    markSettled();
  };
  addRows();
}

// A column's name as a card shows it: "error %", "p1 mW".
function columnName(heading) {
  return heading.replace(/_percent$/, ' %').replace(/_mw$/, ' mW').replace(/_ua$/, ' µA').replace(/_/g, ' ');
}

function copyText(text, button) {
  const copied = () => {
    const label = button.textContent;
    button.textContent = 'Copied';
    setTimeout(() => (button.textContent = label), COPIED_SHOWN_MS);
  };
  if (navigator.clipboard) navigator.clipboard.writeText(text).then(copied, () => copyBySelection(text, copied));
  else copyBySelection(text, copied);
}

function copyBySelection(text, copied) {
  const area = document.body.appendChild(document.createElement('textarea'));
  area.value = text;
  area.select();
  if (document.execCommand('copy')) copied();
  area.remove();
}

function takeChoices(text) {
  defaults = {};
  const series = field('e');
  const spans = field('span');
  const counts = field('n');
  series.textContent = '';
  spans.textContent = '';
  counts.textContent = '';
  for (const line of text.split('\n')) {
    const split = line.indexOf('=');
    if (split < 0) continue;
    const key = line.slice(0, split);
    const choice = line.slice(split + 1);
    if (key === 'e') series.add(new Option(choice, choice, choice === 'E24', choice === 'E24'));
    else if (key === 'span') spans.add(new Option(choice, choice, choice === '10-1M', choice === '10-1M'));
    else if (key === 'n') counts.add(new Option(choice, choice));
    else defaults[key] = choice;
  }
  for (const key of ['v', 'limit', 'vin', 'vout', 'tmin', 'tmax', 'ptol']) field(key).placeholder = defaults[key];
}

function engineSaid(engine, worker, answer) {
  if (worker !== engine.worker) return; // an ended engine's last word
  if (answer.progress !== undefined) {
    const searching = running && answer.id === running.id && !running.stopTimer;
    if (searching && answer.id === latestId) showSearching(true, answer.progress);
    return;
  }
  if (answer.ready) {
    engine.ready = true;
    engineReady(engine, answer);
  } else {
    const request = running;
    runningEnded();
    if (answer.failed) {
      // A search that ran out of memory leaves the engine unusable: a new one takes the next lookup.
      restartEngine(engine);
      showSearching(false);
      refuse('The engine stopped: ' + answer.failed, true);
    } else if (answer.id === latestId) show(answer, request);
  }
  send();
}

// The first engine ready, the worker's or the one on the page's thread, gives the choices.
function engineReady(engine, said) {
  if (engine === fewest) {
    for (const line of said.choices.split('\n')) if (line.startsWith('sec=')) field('sec').placeholder = line.slice(4);
    return;
  }
  field('version').textContent = said.version;
  if (started) return;
  takeChoices(said.choices);
  readAddress();
  started = true;
  lookUp('start');
}

// The engine on the page's own thread says only that it is ready: its runs answer at once.
function onPageSaid(engine, standIn, said) {
  if (!said.ready) return;
  engine.onPage = standIn;
  engineReady(engine, said);
  send();
}

function restartEngine(engine) {
  engine.worker.terminate();
  if (running && running.engine === engine) runningEnded();
  startEngine(engine);
}

// The engine's requests are dropped; its next use loads it again.
function loadFailed(engine, message) {
  if (engine.worker) engine.worker.terminate();
  engine.worker = null;
  engine.compiled = null;
  if (queued && queued.engine === engine) queued = null;
  if (running && running.engine === engine) runningEnded();
  showSearching(false);
  refuse(`The ${engine === fewest ? 'solver' : 'engine'} could not be loaded: ${message}`, true);
  markSettled();
}

// A worker's error: one that never started could not load its script.
function engineBroke(engine, worker, message) {
  if (worker !== engine.worker) return;
  if (!engine.ready) {
    loadFailed(engine, message || 'cannot start ' + engine.name + '.js');
    return;
  }
  restartEngine(engine);
  refuse('The engine stopped: ' + message, true);
}

// What the engines say (engine_start.js).
const HEARD = {
  said: engineSaid,
  saidOnPage: onPageSaid,
  broke: engineBroke,
  unloaded: (engine, worker, message) => loadFailed(engine, message),
};

form.addEventListener('input', (event) => {
  const typing = event.target.tagName === 'INPUT' && event.target.type !== 'radio' && event.target.type !== 'file';
  if (event.target.tagName === 'TEXTAREA' || typing)
    typed();
});
form.addEventListener('change', (event) => {
  if (event.target.tagName === 'SELECT') delete unmatched[event.target.id];
  if (event.target.tagName === 'SELECT' || event.target.type === 'radio') lookUp('change');
});
form.addEventListener('submit', (event) => {
  event.preventDefault();
  lookUp('enter');
});
field('stop').addEventListener('click', stop);
field('list-file').addEventListener('change', () => {
  const file = field('list-file').files[0];
  if (!file) return;
  readingFile = true;
  markSettled();
  file.text().then((text) => {
    readingFile = false;
    field('list').value = text;
    lookUp('enter');
  }, (error) => {
    readingFile = false;
    refuse(`${file.name}: ${error.message}`, true);
    markSettled();
  });
});
for (const id of ['csv', 'txt'])
  for (const happening of ['pointerdown', 'focus', 'click']) field(id).addEventListener(happening, prepareDownload);
window.addEventListener('popstate', () => {
  if (!started) return;
  readAddress();
  lookUp('history');
});

markSettled();
hear = (kind, ...said) => HEARD[kind](...said);
for (const said of heardEarly.splice(0)) hear(...said);
