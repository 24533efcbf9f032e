/*
 * Hands the command line to Program::run and returns its result.
 */
#include "reader/shell/App.h"

int main(int argc, char** argv)
{
    return Program::run<reader::App>(argc, argv, "Scanmoor");
}
