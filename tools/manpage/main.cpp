// pikoro-manpage: prints the manual page pikoro.6 written from the table of options and keys.
#include "ManPage.h"

#include <cstdio>

int main() {
    const std::string page = ManPage();
    return std::fwrite(page.data(), 1, page.size(), stdout) == page.size() ? 0 : 1;
}
