// The X input method's compose table (dead keys and multi-key sequences for typing text), which a
// game that never takes typed text does not need: libX11 parses the whole system table when the
// display opens, some 15 ms of every start.
#pragma once

// While alive, points XCOMPOSEFILE at an empty file unless the user set it; the environment is
// put back as it was when it ends, so that programs started later see the user's own.
class ComposeTableSkip {
  public:
    ComposeTableSkip();
    ~ComposeTableSkip();
    ComposeTableSkip(const ComposeTableSkip&) = delete;
    ComposeTableSkip& operator=(const ComposeTableSkip&) = delete;

  private:
    bool set = false;
};
