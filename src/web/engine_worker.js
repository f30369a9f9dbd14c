// The worker's side of the page: each message holds the page's settings as [key, value] pairs;
// the answer holds the report's lines, its CSV, the message of a refusal and the engine's time.
// Written for the toolchain's own JavaScript optimizer, which does not read destructuring.
Module['onRuntimeInitialized'] = function () {
  const clear = Module.cwrap('web_clear', null, []);
  const set = Module.cwrap('web_set', null, ['string', 'string']);
  const run = Module.cwrap('web_run', 'number', []);
  const text = Module.cwrap('web_text', 'string', []);
  const csv = Module.cwrap('web_csv', 'string', []);
  const message = Module.cwrap('web_message', 'string', []);
  self.onmessage = function (event) {
    const answer = { id: event.data.id };
    try {
      clear();
      for (const pair of event.data.settings) set(pair[0], pair[1]);
      const start = performance.now();
      answer.ran = run() === 1;
      answer.ms = performance.now() - start;
      answer.text = text();
      answer.csv = csv();
      answer.message = message();
    } catch (error) {
      answer.failed = String(error);
    }
    self.postMessage(answer);
  };
  self.postMessage({
    ready: true,
    version: Module.cwrap('web_version', 'string', [])(),
    choices: Module.cwrap('web_choices', 'string', [])(),
  });
};
