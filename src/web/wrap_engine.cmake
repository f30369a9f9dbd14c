# Writes the engine into the page folder three ways from the one build:
# - engine.wasm, which a served page compiles as it streams in;
# - engine.js, the worker's script, wrapped in one function: a served page starts it as a worker,
#   a page opened from file:// (where no worker can be started from a file) loads it with a script
#   tag and starts a worker from the function's own text through a Blob URL;
# - engine_wasm.js, the .wasm as base64 text, which only a page opened from file:// loads, since a
#   browser fetches nothing from file://.
get_filename_component(build_dir ${ENGINE} DIRECTORY)
get_filename_component(name ${ENGINE} NAME_WE)
file(READ ${ENGINE} engine)
file(WRITE ${PAGE_DIR}/engine.js
     "function rescomboEngine() {\n${engine}\n}\nif (typeof document === 'undefined') rescomboEngine();\n")
file(COPY_FILE ${build_dir}/${name}.wasm ${PAGE_DIR}/engine.wasm)
execute_process(COMMAND base64 -w 0 ${build_dir}/${name}.wasm OUTPUT_VARIABLE wasm RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "base64 failed on ${build_dir}/${name}.wasm")
endif()
file(WRITE ${PAGE_DIR}/engine_wasm.js "var rescomboEngineWasm = '${wasm}';\n")
