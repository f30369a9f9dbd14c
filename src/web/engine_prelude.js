// The page compiles the engine's WebAssembly once and hands the compiled module to each worker it
// starts, as the first message: a worker started anew (after Stop, or for a newer input) is ready
// in milliseconds, and a page opened from file:// needs no fetch. The engine the page runs on its
// own thread gets it the same way, from the page's stand-in for a worker's global.
Module['instantiateWasm'] = function (imports, receive) {
  self.onmessage = function (event) {
    WebAssembly.instantiate(event.data.wasm, imports).then(function (instance) {
      receive(instance);
    });
  };
  return {};
};
