// Loads the engines. Read at the top of the page, before its style and its other scripts: the
// lookups' engine starts compiling, and its worker starting, at once, on threads of their own, while
// the browser reads and lays out the rest (a fresh page spent most of its wait for the first result
// on these, one after the other, after everything else). page.js takes the engines over: what they
// say before it is read waits for it.
'use strict';

// A browser fetches nothing and starts no worker from a file: such a page loads an engine with
// script tags (name_wasm.js holds the WebAssembly as text) and starts its worker from a Blob.
const FROM_FILE = location.protocol === 'file:';

// The lookups' engine loads with the page; the fewest values' engine, with its solver, the first
// time Fewest values is used. Each is compiled once (compiled: a promise of its module) and runs in
// a worker; its files are name.js, name.wasm and name_wasm.js. The lookups' engine runs on the
// page's own thread too (onPage, once ready), for the runs that end at once: a worker's start and
// round trips took longer than such a run, and held back a fresh page's first result.
const lookups = { name: 'engine', script: 'rescomboEngine', compiled: null, workerUrl: '', worker: null, ready: false,
  onPageToo: true, onPage: null };
const fewest = { name: 'fewest', script: 'rescomboFewest', compiled: null, workerUrl: '', worker: null, ready: false,
  onPageToo: false, onPage: null };

// What an engine says ('said': a message of its worker; 'broke': its worker's error; 'unloaded': it
// could not be loaded), kept until page.js hears it.
const heardEarly = [];
let hear = (...heard) => heardEarly.push(heard);

function startEngine(engine) {
  const worker = new Worker(engine.workerUrl);
  engine.worker = worker;
  engine.ready = false;
  worker.onmessage = (event) => hear('said', engine, worker, event.data);
  worker.onerror = (event) => hear('broke', engine, worker, event.message);
  // The worker loads its script while the module compiles.
  engine.compiled.then((module) => worker.postMessage({ wasm: module }), () => {});
}

// Runs an engine on the page's own thread, handing it a stand-in for a worker's global: what it
// says reaches the page after the page's current task, as a worker's messages would. The page
// asks it for runs that end at once (worker_answer.js's answerAtOnce).
function startOnPage(engine, module) {
  const standIn = { location, onmessage: null };
  standIn.postMessage = (said) => queueMicrotask(() => hear('saidOnPage', engine, standIn, said));
  window[engine.script](standIn);
  standIn.onmessage({ data: { wasm: module } });
}

function loadScript(source) {
  return new Promise((resolve, reject) => {
    const script = document.head.appendChild(document.createElement('script'));
    script.onload = resolve;
    script.onerror = () => reject(new Error('cannot load ' + source));
    script.src = source;
  });
}

function bytesOf(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// Compiles an engine's module once, and starts its worker as soon as the worker's script can be
// started, while the module compiles.
function loadEngine(engine) {
  let scriptIn;
  const wasm = engine.name + '.wasm';
  if (FROM_FILE) {
    scriptIn = loadScript(engine.name + '.js').then(() => {
      engine.workerUrl = URL.createObjectURL(new Blob(['(' + window[engine.script].toString() + ')(self)'],
        { type: 'text/javascript' }));
    });
    // Both load side by side; a missing engine is named by its script.
    const textIn = loadScript(engine.name + '_wasm.js');
    textIn.catch(() => {});
    engine.compiled = scriptIn.then(() => textIn)
      .then(() => WebAssembly.compile(bytesOf(window[engine.script + 'Wasm'])));
  } else {
    engine.workerUrl = engine.name + '.js';
    scriptIn = Promise.resolve();
    // A server that does not say application/wasm still gets the engine, compiled from its bytes.
    engine.compiled = WebAssembly.compileStreaming(fetch(wasm)).catch(() => fetch(wasm).then((response) => {
      if (!response.ok) throw new Error(`cannot load ${wasm}: ${response.status} ${response.statusText}`);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes)));
  }
  const compiled = engine.compiled;
  scriptIn.then(() => startEngine(engine), () => {});
  // A served page loads the script for its own thread beside the worker's; a script that cannot
  // be loaded is said by the worker.
  if (engine.onPageToo) {
    const scriptHere = FROM_FILE ? scriptIn : loadScript(engine.name + '.js');
    Promise.all([compiled, scriptHere]).then(([module]) => startOnPage(engine, module), () => {});
  }
  compiled.catch((error) => {
    if (engine.compiled === compiled) hear('unloaded', engine, null, error.message);
  });
}

loadEngine(lookups);
