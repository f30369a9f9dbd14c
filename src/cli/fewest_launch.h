// `rescombo-cli fewest ...` runs the fewest-values program in its place, with the same words.
#pragma once

// Does not return when the program was started; otherwise writes why and returns exit status 1.
int run_fewest_program(char** argv);
