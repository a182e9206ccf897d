#pragma once
// curses with its wide-character calls, without the macros that stand for functions
// (erase, clear, move, ...) and would clash with C++ names.

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#include <curses.h>
