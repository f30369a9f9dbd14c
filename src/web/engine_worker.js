// The lookups' worker (after worker_answer.js): a target, a list of targets, or the divider.
Module['onRuntimeInitialized'] = function () {
  var run = Module.cwrap('web_run', 'number', []);
  var runList = Module.cwrap('web_run_list', 'number', ['string']);
  var listSummary = Module.cwrap('web_list_summary', 'string', []);
  serve(function (given, answer) {
    // A list of targets is looked up target by target, as an import file is.
    var list = given['mode'] === 'list';
    answer.ran = (list ? runList(given['list'] || '') : run()) === 1;
    if (list && answer.ran) answer.summary = listSummary();
  }, Module.cwrap('web_ends_at_once', 'number', []));
  self.postMessage({
    ready: true,
    version: Module.cwrap('web_version', 'string', [])(),
    choices: Module.cwrap('web_choices', 'string', [])(),
  });
};
