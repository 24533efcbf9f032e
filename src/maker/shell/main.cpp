/*
 * Starts maker::App through Program::run and returns its exit code.
 */
#include "maker/shell/App.h"

int main(int argc, char** argv)
{
    return Program::run<maker::App>(argc, argv, "QRGlyphwell");
}
