# Wraps the engine's script in one function, so that the page can load it with a script tag (which
# works from file://) and start a worker from the function's own text through a Blob URL.
file(READ ${ENGINE} engine)
file(WRITE ${OUTPUT} "function rescomboEngine() {\n${engine}\n}\n")
