// The page: reads the form, keeps it in the address, and shows what the engine answers. The engine
// runs in a worker started from its own script's text (rescomboEngine, from engine.js) through a
// Blob URL, which works from file:// as well as served; a long search never blocks the page.
'use strict';

const TYPING_PAUSE_MS = 150;
// A table of a hundred thousand rows would stall the page; the report and the downloads hold all.
const TABLE_ROWS_SHOWN = 1000;
const LOOKUP_KEYS = ['t', 'tol', 'v', 'c', 'e', 'n', 'limit', 'parts'];
const DIVIDER_KEYS = ['vin', 'vout', 'tol', 'tmin', 'tmax', 'ptol', 'limit', 'e', 'parts'];

const form = document.getElementById('form');
const field = (name) => document.getElementById(name);

let worker = null;
let ready = false;
let started = false; // the address has been read into the form
let busy = false;
let queued = null;
let latestId = 0;
let typingTimer = 0;
let defaults = {};
const downloadUrls = {};

function mode() {
  return form.elements.mode.value;
}

// The settings as [key, value] pairs, the empty ones left out: those take the command line's
// defaults, which the empty fields show.
function settings() {
  const divider = mode() === 'divider';
  const pairs = divider ? [['mode', 'divider']] : [];
  for (const key of divider ? DIVIDER_KEYS : LOOKUP_KEYS) {
    const value = field(key).value;
    if (value === '') continue;
    if (key === 'e' && field('parts').value !== '') continue; // the parts take its place
    if (key === 'limit' && !divider && field('n').value === '2') continue;
    pairs.push([key, value]);
  }
  return pairs;
}

function fitFormToSettings() {
  const divider = mode() === 'divider';
  form.classList.toggle('divider', divider);
  form.classList.toggle('pairs', !divider && field('n').value === '2');
  const tolerance = divider ? 'divider' : field('parts').value !== '' ? 'parts' : field('e').value;
  field('tol').placeholder = defaults['tol:' + tolerance] || '';
  field('e').disabled = field('parts').value !== '';
}

function writeAddress(pairs) {
  const address = '?' + new URLSearchParams(pairs).toString();
  if (address !== location.search) history.replaceState(null, '', address);
}

function readAddress() {
  const params = new URLSearchParams(location.search);
  form.elements.mode.value = params.get('mode') === 'divider' ? 'divider' : '';
  for (const key of new Set([...LOOKUP_KEYS, ...DIVIDER_KEYS])) {
    if (!params.has(key)) continue;
    const element = field(key);
    const value = params.get(key);
    // A value the page does not offer still goes to the engine, which says why it is refused.
    if (element.tagName === 'SELECT' && ![...element.options].some((option) => option.value === value))
      element.add(new Option(value, value));
    element.value = value;
  }
}

function lookUp() {
  clearTimeout(typingTimer);
  typingTimer = 0;
  fitFormToSettings();
  const pairs = settings();
  writeAddress(pairs);
  queued = { id: ++latestId, settings: pairs };
  send();
}

function lookUpAfterPause() {
  clearTimeout(typingTimer);
  typingTimer = setTimeout(lookUp, TYPING_PAUSE_MS);
  markSettled();
}

function send() {
  if (ready && !busy && queued) {
    busy = true;
    worker.postMessage(queued);
    queued = null;
  }
  markSettled();
}

// For tests and the benchmark: whether the page shows the answer to its latest settings.
function markSettled() {
  document.body.dataset.settled = started && !busy && !queued && !typingTimer ? 'yes' : 'no';
}

function download(id, text, type) {
  if (downloadUrls[id]) URL.revokeObjectURL(downloadUrls[id]);
  downloadUrls[id] = URL.createObjectURL(new Blob([text], { type }));
  field(id).href = downloadUrls[id];
}

// RFC 4180 rows: fields split at commas, quoted fields may hold commas, quotes and line ends.
function csvRows(text) {
  const rows = [];
  let row = [];
  let value = '';
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') value += text[i++];
      else if (c === '"') quoted = false;
      else value += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') {
      row.push(value);
      value = '';
    } else if (c === '\n') {
      row.push(value);
      rows.push(row);
      row = [];
      value = '';
    } else value += c;
  }
  return rows;
}

function showTable(csv) {
  const table = field('table');
  table.textContent = '';
  const [headings, ...rows] = csvRows(csv);
  if (!headings) return;
  const head = table.createTHead().insertRow();
  for (const heading of headings) head.appendChild(document.createElement('th')).textContent = heading;
  head.appendChild(document.createElement('th')).textContent = 'copy';
  const body = table.createTBody();
  rows.slice(0, TABLE_ROWS_SHOWN).forEach((cells, index) => {
    const row = body.insertRow();
    for (const cell of cells) row.insertCell().textContent = cell;
    const button = row.insertCell().appendChild(document.createElement('button'));
    button.type = 'button';
    button.textContent = 'Copy';
    button.setAttribute('aria-label', 'Copy row ' + (index + 1));
    button.addEventListener('click', () => copyText(cells.join('\t')));
  });
  if (rows.length > TABLE_ROWS_SHOWN) {
    const cell = body.insertRow().insertCell();
    cell.colSpan = headings.length + 1;
    cell.textContent = `${rows.length - TABLE_ROWS_SHOWN} more rows in the report and the CSV download`;
  }
}

function copyText(text) {
  if (navigator.clipboard) {
    navigator.clipboard.writeText(text).catch(() => copyBySelection(text));
  } else {
    copyBySelection(text);
  }
}

function copyBySelection(text) {
  const area = document.body.appendChild(document.createElement('textarea'));
  area.value = text;
  area.select();
  document.execCommand('copy');
  area.remove();
}

function show(answer) {
  field('message').textContent = answer.message || '';
  field('report').textContent = answer.ran ? answer.text : '';
  field('results').hidden = !answer.ran;
  download('csv', answer.ran ? answer.csv : '', 'text/csv');
  download('txt', answer.ran ? answer.text : '', 'text/plain');
  showTable(answer.ran ? answer.csv : '');
  document.body.dataset.engineMs = answer.ms;
  if (answer.ran && !document.body.dataset.firstResultMs)
    document.body.dataset.firstResultMs = performance.now();
}

function takeChoices(text) {
  defaults = {};
  const series = field('e');
  const counts = field('n');
  series.textContent = '';
  counts.textContent = '';
  for (const line of text.split('\n')) {
    const split = line.indexOf('=');
    if (split < 0) continue;
    const key = line.slice(0, split);
    const value = line.slice(split + 1);
    if (key === 'e') series.add(new Option(value, value, value === 'E24', value === 'E24'));
    else if (key === 'n') counts.add(new Option(value, value));
    else defaults[key] = value;
  }
  for (const key of ['v', 'limit', 'vin', 'vout', 'tmin', 'tmax', 'ptol']) field(key).placeholder = defaults[key];
}

function startEngine() {
  const source = new Blob(['(' + rescomboEngine.toString() + ')()'], { type: 'text/javascript' });
  worker = new Worker(URL.createObjectURL(source));
  worker.onmessage = (event) => {
    const answer = event.data;
    if (answer.ready) {
      ready = true;
      field('version').textContent = answer.version;
      if (!started) {
        takeChoices(answer.choices);
        readAddress();
        started = true;
        lookUp();
      }
    } else {
      busy = false;
      if (answer.failed) restartEngine(answer.failed);
      else if (answer.id === latestId) show(answer);
    }
    send();
  };
  worker.onerror = (event) => restartEngine(event.message);
}

// A search that ran out of memory leaves the engine unusable: a new one takes the next lookup.
function restartEngine(reason) {
  worker.terminate();
  ready = false;
  busy = false;
  show({ ran: false, message: 'The engine stopped: ' + reason });
  startEngine();
}

form.addEventListener('input', (event) => {
  if (event.target.tagName === 'INPUT' && event.target.type !== 'radio') lookUpAfterPause();
  else if (event.target.tagName === 'TEXTAREA') lookUpAfterPause();
});
form.addEventListener('change', (event) => {
  if (event.target.tagName === 'SELECT' || event.target.type === 'radio') lookUp();
});
form.addEventListener('submit', (event) => {
  event.preventDefault();
  lookUp();
});

markSettled();
startEngine();
