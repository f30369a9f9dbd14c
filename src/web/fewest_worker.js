// The fewest values' worker (after worker_answer.js): a list of targets given to the solver.
Module['onRuntimeInitialized'] = function () {
  var run = Module.cwrap('web_run_fewest', 'number', []);
  var listSummary = Module.cwrap('web_list_summary', 'string', []);
  var stopped = Module.cwrap('web_fewest_stopped', 'number', []);
  serve(function (given, answer) {
    answer.ran = run() === 1;
    if (answer.ran) answer.summary = listSummary();
    answer.stopped = stopped() === 1;
  });
  self.postMessage({ ready: true, choices: Module.cwrap('web_choices', 'string', [])() });
};
