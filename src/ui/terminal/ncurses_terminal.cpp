#include "ui/terminal/ncurses_terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "text/quoted_text.h"
#include "ui/terminal/cp437.h"
#include "ui/terminal/curses_wide.h"
#include "ui/terminal/job_control.h"
#include "ui/terminal/screen_text.h"
#include "ui/terminal/size_message.h"
#include "ui/terminal/terminal_rescue.h"
#include "ui/terminal/terminal_type.h"

namespace velmora::ui {

namespace {

// How long after Esc a key still counts as part of an Alt combination or of the
// sequence of a special key. Short enough that Esc alone feels immediate.
constexpr int kEscapeWaitMs = 25;

// Ctrl+L, the usual request to draw the screen afresh.
constexpr int kRepaintKey = 12;

// What tigetstr gives for a name that is not a string capability.
const char* const kNoString = reinterpret_cast<const char*>(-1);

bool TerminalIsThere() {
  termios mode{};
  return tcgetattr(STDIN_FILENO, &mode) == 0;
}

bool LocaleIsUtf8() {
  const std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}

// A terminal string with its padding ($<5>) left out: the rescue writes it raw.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == kNoString) return {};
  std::string text = value;
  for (size_t at = text.find("$<"); at != std::string::npos; at = text.find("$<", at)) {
    const size_t end = text.find('>', at);
    text.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
  }
  return text;
}

// Curses draws any other glyph as the code's Unicode character or ASCII stand-in.
chtype NarrowGlyph(uint8_t code) {
  if (code >= 32 && code <= 126) return code;
  if (const char letter = Cp437AcsLetter(code)) return NCURSES_ACS(letter);
  return static_cast<chtype>(Cp437ToAscii(code));
}

attr_t VideoAttributes(const CellStyle& style) {
  attr_t a = A_NORMAL;
  if (style.bold) a |= A_BOLD;
  if (style.dim) a |= A_DIM;
  if (style.reverse) a |= A_REVERSE;
  if (style.underline) a |= A_UNDERLINE;
  return a;
}

std::runtime_error TerminalRefused() {
  const char* term = std::getenv("TERM");
  return std::runtime_error(
      "Velmora cannot use this terminal (TERM=" + text::EscapedText(term ? term : "") + ").");
}

}  // namespace

NcursesTerminal::NcursesTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("Velmora must be run in a terminal.");
  }
  std::setlocale(LC_ALL, "");
  // Numbers are formatted the same way whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  utf8_ = LocaleIsUtf8();
  InstallTerminalRescue(STDOUT_FILENO);
  InstallJobControl();
  if (TerminalCanShowScreen(STDOUT_FILENO)) curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) {
    RemoveJobControl();
    RemoveTerminalRescue();
    throw TerminalRefused();
  }
  active_ = true;
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  set_escdelay(kEscapeWaitMs);
  SetUpColours();
  mouse_ = mousemask(BUTTON1_PRESSED, nullptr) != 0;
  for (int code = 0; code < 256; ++code) {
    oneCellWide_[code] = wcwidth(static_cast<wchar_t>(Cp437ToUnicode(code))) == 1;
  }
  ArmTerminalRescue(UndoBytes());
  SetInputModes();
  SetCursorVisible(false);
  if (!Fits()) ShowSizeMessage();
}

NcursesTerminal::~NcursesTerminal() {
  Shutdown(false);
}

void NcursesTerminal::SetUpColours() {
  const bool hasColours = has_colors();
  depth_ =
      ChooseColorDepth(std::getenv("NO_COLOR"), hasColours, tigetnum("colors"), tigetnum("pairs"));
  if (depth_ == ColorDepth::Monochrome || start_color() != OK) {
    depth_ = ColorDepth::Monochrome;
    return;
  }
  const bool ownColours = tigetstr("op") != nullptr && tigetstr("op") != kNoString;
  pairZero_ = ChoosePairZero(depth_, tigetflag("bce") > 0, ownColours, tigetnum("pairs"));
  if (pairZero_ == PairZero::TerminalColours) {
    use_default_colors();
  } else {
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  }
  for (short pair = 1; pair < PairCount(depth_, pairZero_); ++pair) {
    const auto [fore, back] = PairColors(pair, depth_, pairZero_);
    init_pair(pair, fore, back);
  }
}

std::string NcursesTerminal::UndoBytes() const {
  std::string bytes = Capability("sgr0") + Capability("cnorm") + Capability("rmkx");
  if (mouse_) {
    const char* xm = tigetstr("XM");
    const bool haveXm = xm != nullptr && xm != kNoString;
    bytes += haveXm ? std::string(tiparm(xm, 0)) : std::string("\033[?1000l");
  }
  return bytes + Capability("rmcup");
}

void NcursesTerminal::SetInputModes() {
  keypad(stdscr, TRUE);
  if (mouse_) {
    mousemask(0, nullptr);  // so that the mode is sent again, not taken as already on
    mousemask(BUTTON1_PRESSED, nullptr);
    mouseinterval(0);  // a press is reported at once, without waiting to see a click
  }
}

bool NcursesTerminal::FollowJobControl() {
  if (TakeStopRequest()) {
    endwin();
    StopNow();
  }
  if (!TakeContinued()) return false;
  // A stop from outside (SIGSTOP) left curses running, but the shell may have set the
  // terminal its own way meanwhile: everything is set again, at the size of now.
  if (!isendwin()) endwin();
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resize_term(size.ws_row, size.ws_col);
  // The modes go first, so that a screen the user sees again already takes his keys.
  SetInputModes();
  cursorVisible_ = -1;
  Repaint();
  return true;
}

void NcursesTerminal::Repaint() {
  if (!active_) return;
  clearok(curscr, TRUE);
  Refit();
}

bool NcursesTerminal::Fits() const {
  return LINES >= kScreenRows && COLS >= kScreenCols;
}

void NcursesTerminal::Present(const Screen& screen, const CursorState& cursor) {
  if (!active_) return;
  const bool same = presented_ && screen == shown_ && cursor.visible == cursor_.visible &&
                    cursor.row == cursor_.row && cursor.col == cursor_.col;
  shown_ = screen;
  cursor_ = cursor;
  presented_ = true;
  if (!Fits()) {
    if (!tooSmall_) ShowSizeMessage();
    return;
  }
  if (!same) Draw();
}

void NcursesTerminal::Draw() {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) PutCell(row - 1, col - 1, shown_.At(row, col));
  }
  PaintBeyondScreen();
  if (!cursor_.visible) SetCursorVisible(false);
  PlaceCursor();
  wnoutrefresh(stdscr);
  doupdate();
  if (cursor_.visible) SetCursorVisible(true);
}

// A larger terminal shows blank white on black beyond the screen, as it does where pair 0
// is white on black; curses sends these cells only when they change.
void NcursesTerminal::PaintBeyondScreen() {
  if (pairZero_ != PairZero::TerminalColours) return;
  const chtype blank = ' ' | COLOR_PAIR(StyleFor(MakeAttribute(7, 0), depth_, pairZero_).pair);
  for (int row = 0; row < LINES; ++row) {
    for (int col = row < kScreenRows ? kScreenCols : 0; col < COLS; ++col)
      mvwaddch(stdscr, row, col, blank);
  }
}

void NcursesTerminal::PutCell(int row, int col, const Cell& cell) {
  const CellStyle style = StyleFor(cell.attr, depth_, pairZero_);
  const attr_t attributes = VideoAttributes(style);
  if (utf8_ && oneCellWide_[cell.ch]) {
    const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t wide;
    setcchar(&wide, text, attributes, style.pair, nullptr);
    mvwadd_wch(stdscr, row, col, &wide);
  } else {
    mvwaddch(stdscr, row, col, NarrowGlyph(cell.ch) | attributes | COLOR_PAIR(style.pair));
  }
}

void NcursesTerminal::PlaceCursor() {
  // A hidden cursor may stay wherever drawing left it; that saves moving it.
  leaveok(stdscr, cursor_.visible ? FALSE : TRUE);
  if (!cursor_.visible) return;
  const int row = std::clamp(cursor_.row, 1, kScreenRows);
  const int col = std::clamp(cursor_.col, 1, kScreenCols);
  wmove(stdscr, row - 1, col - 1);
}

void NcursesTerminal::SetCursorVisible(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursorVisible_ == wanted) return;
  curs_set(wanted);
  cursorVisible_ = wanted;
}

void NcursesTerminal::ShowSizeMessage() {
  tooSmall_ = true;
  // In the white on black of the screen's own text, whatever pair 0 is.
  const CellStyle plain = StyleFor(MakeAttribute(7, 0), depth_, pairZero_);
  const chtype background = getbkgd(stdscr);
  wbkgdset(stdscr, ' ' | COLOR_PAIR(plain.pair));
  werase(stdscr);
  wbkgdset(stdscr, background);
  wattrset(stdscr, VideoAttributes(plain) | COLOR_PAIR(plain.pair));
  const std::vector<std::string> lines = WrapAtBlanks(TerminalTooSmallMessage(LINES, COLS), COLS);
  for (int row = 0; row < LINES && row < static_cast<int>(lines.size()); ++row) {
    mvwaddnstr(stdscr, row, 0, lines[row].c_str(), COLS);
  }
  SetCursorVisible(false);
  leaveok(stdscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
}

bool NcursesTerminal::Refit() {
  if (!Fits()) {
    ShowSizeMessage();
    return false;
  }
  tooSmall_ = false;
  werase(stdscr);
  clearok(curscr, TRUE);  // the terminal may have garbled what it kept while resizing
  if (presented_) {
    cursorVisible_ = -1;
    Draw();
  } else {
    wnoutrefresh(stdscr);
    doupdate();
  }
  return true;
}

std::optional<RawKey> NcursesTerminal::ReadRaw(int timeoutMs) {
  if (unread_) {
    const RawKey key = *unread_;
    unread_.reset();
    return key;
  }
  wtimeout(stdscr, timeoutMs);
  // Bytes, not wide characters: curses would hold an invalid UTF-8 byte back, waiting
  // for a character it never completes, and every key after it with it. The program
  // takes no key beyond ASCII, so each byte of one is passed over on its own.
  const int ch = wgetch(stdscr);
  if (ch == ERR) return std::nullopt;
  return RawKey{ch, ch >= KEY_MIN};
}

Event NcursesTerminal::NextEvent() {
  if (!active_) throw std::logic_error("NextEvent after Shutdown");
  for (;;) {
    if (const std::optional<Event> event = ReadEvent(-1)) return *event;
  }
}

std::optional<Event> NcursesTerminal::PollEvent() {
  if (!active_) return std::nullopt;
  return ReadEvent(0);
}

// One read: the event it gives, or nothing for a key the program does not use, a read
// a signal broke off, or one that found no key within the time.
std::optional<Event> NcursesTerminal::ReadEvent(int timeoutMs) {
  if (FollowJobControl()) return std::nullopt;
  const std::optional<RawKey> raw = ReadRaw(timeoutMs);
  if (!raw) {
    // Curses gives up a read that a signal interrupts; it fails for good only when the
    // terminal has gone away, which ends the program as a hang-up does.
    if (!TerminalIsThere()) std::raise(SIGHUP);
    return std::nullopt;
  }
  if (raw->isKeyCode && raw->code == KEY_RESIZE) {
    if (Refit()) return Event::Resized(LINES, COLS);
    return std::nullopt;
  }
  if (!raw->isKeyCode && raw->code == kRepaintKey) {
    Repaint();
    return std::nullopt;
  }
  if (tooSmall_) return std::nullopt;  // nobody can see what a key would do
  return Decode(*raw);
}

std::optional<Event> NcursesTerminal::Decode(const RawKey& raw) {
  if (raw.isKeyCode && raw.code == KEY_MOUSE) return MouseClick();
  if (!raw.isKeyCode && raw.code == 27) {
    EscapeDecoding decoded = DecodeAfterEscape([this] { return ReadRaw(kEscapeWaitMs); });
    unread_ = decoded.unread;
    return decoded.event;
  }
  return DecodeCursesKey(raw.code, raw.isKeyCode);
}

std::optional<Event> NcursesTerminal::MouseClick() {
  MEVENT mouse{};
  if (getmouse(&mouse) != OK || (mouse.bstate & BUTTON1_PRESSED) == 0) return std::nullopt;
  const int row = mouse.y + 1;
  const int col = mouse.x + 1;
  if (!Screen::Contains(row, col)) return std::nullopt;
  return Event::Click(row, col);
}

void NcursesTerminal::Pause(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void NcursesTerminal::Shutdown(bool printScreenAsText) {
  if (!active_) return;
  active_ = false;
  RemoveJobControl();
  RemoveTerminalRescue();
  endwin();
  delscreen(curses_);
  curses_ = nullptr;
  if (printScreenAsText && presented_) {
    std::fputs(ScreenAsText(shown_, utf8_).c_str(), stdout);
    std::fflush(stdout);
  }
}

}  // namespace velmora::ui
