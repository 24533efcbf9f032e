/*
 * Sets the process up once for libFuzzer, then passes each input to `fuzz`.
 */
#include "controls/Program.h"
#include "fuzz/Fuzz.h"
#include "support/Sandbox.h"

#include <QCoreApplication>

int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Static, so that all three outlive this call, with the sandbox in place before the
    // application starts.
    static const test::Sandbox sandbox;
    static const QCoreApplication application(*argc, *argv);
    static ProgramStates states;
    return 0;
}

int LLVMFuzzerTestOneInput(const quint8* data, size_t size)
{
    fuzz(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
