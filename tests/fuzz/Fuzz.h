#pragma once

#include <QByteArrayView>

/// Each fuzz target defines this. It runs inside a sandboxed application, and aborts on a broken promise.
void fuzz(QByteArrayView input);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size);
