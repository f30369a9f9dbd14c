// The fewest values' worker (after worker_answer.js): a list of targets given to the solver.
Module['onRuntimeInitialized'] = function () {
  var run = Module.cwrap('web_run_fewest', 'number', []);
  var listSummary = Module.cwrap('web_list_summary', 'string', []);
  serve(function (given, answer) {
    answer.ran = run() === 1;
    if (answer.ran) answer.summary = listSummary();
  });
  self.postMessage({ ready: true, choices: Module.cwrap('web_choices', 'string', [])() });
};
