// Writes the QR engine's table files into the bundle folder. The build runs it.

#include "engine/tables/TableProducer.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_qr_tables FOLDER\n";
        return 2;
    }
    for (const engine::TableFile& table : engine::produceTableFiles()) {
        const std::filesystem::path path = std::filesystem::path(argv[1]) / table.name;
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(table.bytes.data()), std::ssize(table.bytes));
        file.close();
        if (!file) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
