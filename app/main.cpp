#include <cstdio>

int main()
{
    std::puts("Velmora Pro: the main window is not built yet.");
    return 0;
}
