# Writes an engine (ENGINE, the build's .js beside its .wasm) into the page folder as NAME, three
# ways from the one build:
# - NAME.wasm, which a served page compiles as it streams in;
# - NAME.js, the worker's script, wrapped in one function, FUNCTION(self), called with the worker's
#   global: a served page starts it as a worker, a page opened from file:// (where no worker can be
#   started from a file) starts a worker from the function's own text through a Blob URL; and the
#   page, having loaded it with a script tag, may run it on its own thread too, handing it a
#   stand-in for a worker's global as self;
# - NAME_wasm.js, the .wasm as base64 text in the variable FUNCTIONWasm, which only a page opened
#   from file:// loads, since a browser fetches nothing from file://.
get_filename_component(build_dir ${ENGINE} DIRECTORY)
get_filename_component(name ${ENGINE} NAME_WE)
file(READ ${ENGINE} engine)
file(WRITE ${PAGE_DIR}/${NAME}.js
     "function ${FUNCTION}(self) {\n${engine}\n}\nif (typeof document === 'undefined') ${FUNCTION}(self);\n")
file(COPY_FILE ${build_dir}/${name}.wasm ${PAGE_DIR}/${NAME}.wasm)
execute_process(COMMAND base64 -w 0 ${build_dir}/${name}.wasm OUTPUT_VARIABLE wasm RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "base64 failed on ${build_dir}/${name}.wasm")
endif()
file(WRITE ${PAGE_DIR}/${NAME}_wasm.js "var ${FUNCTION}Wasm = '${wasm}';\n")
