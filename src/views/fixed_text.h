#pragma once
// Dollar figures written as printf's "%.0f" and "%.1f" write them, for the hundreds of
// cells of a view, without the cost of the general conversion on every one.

namespace velmora {

// Writes value with decimals places after the point, rounded as printf rounds it (the
// exact binary value, a tie to the even digit; a negative value that rounds to 0 keeps
// its minus), into first..last, and returns the end of the text. The place must hold
// the text: a float's takes at most 42 characters.
char* WriteFixed(char* first, char* last, double value, int decimals);

}  // namespace velmora
