#include "platform/SharedLibraryFile.h"

#include "platform/Files.h"
#include "platform/Literals.h"

#include <QFile>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace platform {
namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#elif defined(__riscv) && __riscv_xlen == 64
constexpr Elf64_Half kMachine = EM_RISCV;
#else
#error "the machine code of this computer's shared libraries is not known"
#endif

constexpr unsigned char kByteOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

/// Plug-ins are small; a file far beyond that is no plug-in, and would only fill the memory.
constexpr qint64 kLargestLibrary = qint64{256} << 20;

Failure damaged()
{
    return {u"ファイルが壊れています。"_s};
}

/// A view of the file's bytes in which every read is checked against its end.
class Image {
public:
    explicit Image(QByteArrayView bytes)
        : m_bytes(bytes)
    {}

    bool holds(quint64 offset, quint64 length) const
    {
        return offset <= quint64(m_bytes.size()) && length <= quint64(m_bytes.size()) - offset;
    }

    /// The record at that offset, or none where the file ends before it.
    template <typename Record>
    std::optional<Record> at(quint64 offset) const
    {
        if (!holds(offset, sizeof(Record)))
            return std::nullopt;
        Record record{};
        std::memcpy(&record, m_bytes.data() + offset, sizeof record);
        return record;
    }

    /// The NUL-terminated text at that offset of a table, or none where the table ends before its NUL.
    std::optional<QByteArrayView> text(const Elf64_Shdr& table, quint64 offset) const
    {
        if (offset >= table.sh_size || !holds(table.sh_offset, table.sh_size))
            return std::nullopt;
        const QByteArrayView rest =
            m_bytes.sliced(qsizetype(table.sh_offset + offset), qsizetype(table.sh_size - offset));
        const qsizetype end = rest.indexOf('\0');
        return end < 0 ? std::nullopt : std::optional(rest.first(end));
    }

private:
    QByteArrayView m_bytes;
};

/// Whether every segment and section header that the loader reads, and every part of the file that it maps, lies
/// within the file. The loader maps what is not there all the same, and the program dies of the first access to it.
bool isWhole(const Image& image, const Elf64_Ehdr& header)
{
    if (header.e_phentsize != sizeof(Elf64_Phdr)
        || !image.holds(header.e_phoff, quint64(header.e_phnum) * sizeof(Elf64_Phdr))
        || (header.e_shnum > 0 && header.e_shentsize != sizeof(Elf64_Shdr))
        || !image.holds(header.e_shoff, quint64(header.e_shnum) * sizeof(Elf64_Shdr)))
        return false;
    for (int i = 0; i < header.e_phnum; ++i) {
        const auto segment = image.at<Elf64_Phdr>(header.e_phoff + i * sizeof(Elf64_Phdr));
        if (segment->p_type == PT_LOAD && !image.holds(segment->p_offset, segment->p_filesz))
            return false;
    }
    return true;
}

/// Whether it is a program that can also be loaded at any address. The loader refuses to load such a program into
/// another, and tells it by a flag of its dynamic section.
bool isProgram(const Image& image, const Elf64_Ehdr& header)
{
    if (header.e_type == ET_EXEC)
        return true;
    for (int i = 0; i < header.e_phnum; ++i) {
        const auto segment = image.at<Elf64_Phdr>(header.e_phoff + i * sizeof(Elf64_Phdr));
        if (segment->p_type != PT_DYNAMIC)
            continue;
        for (quint64 at = 0; at + sizeof(Elf64_Dyn) <= segment->p_filesz; at += sizeof(Elf64_Dyn)) {
            const auto entry = image.at<Elf64_Dyn>(segment->p_offset + at);
            if (!entry || entry->d_tag == DT_NULL)
                break;
            if (entry->d_tag == DT_FLAGS_1 && (entry->d_un.d_val & DF_1_PIE) != 0)
                return true;
        }
    }
    return false;
}

/// Whether the table of dynamic symbols, which is what the loader looks a name up in, defines that function.
bool exports(const Image& image, const Elf64_Ehdr& header, QByteArrayView function)
{
    for (int i = 0; i < header.e_shnum; ++i) {
        const auto table = image.at<Elf64_Shdr>(header.e_shoff + i * sizeof(Elf64_Shdr));
        if (table->sh_type != SHT_DYNSYM || table->sh_entsize != sizeof(Elf64_Sym)
            || !image.holds(table->sh_offset, table->sh_size))
            continue;
        const auto names = table->sh_link < header.e_shnum
                               ? image.at<Elf64_Shdr>(header.e_shoff + table->sh_link * sizeof(Elf64_Shdr))
                               : std::nullopt;
        if (!names)
            continue;
        for (quint64 at = 0; at + sizeof(Elf64_Sym) <= table->sh_size; at += sizeof(Elf64_Sym)) {
            const auto symbol = image.at<Elf64_Sym>(table->sh_offset + at);
            const int binding = ELF64_ST_BIND(symbol->st_info);
            if (symbol->st_shndx != SHN_UNDEF && ELF64_ST_TYPE(symbol->st_info) == STT_FUNC
                && (binding == STB_GLOBAL || binding == STB_WEAK) && image.text(*names, symbol->st_name) == function)
                return true;
        }
    }
    return false;
}

/// The file's bytes, or why they cannot be read. Opened without waiting, since a pipe in its place would never end.
Result<QByteArray> contentOf(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        switch (errno) {
        case ENOENT:
            return Failure{u"ファイルが見つかりません。"_s};
        case ELOOP:
            return Failure{u"リンクが循環しています。"_s};
        default:
            return Failure{fileFailureReason(qt_error_string(errno))};
        }
    }
    QFile file;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Failure{u"通常のファイルではありません。"_s};
    }
    if (status.st_size > kLargestLibrary) {
        ::close(descriptor);
        return Failure{u"ファイルが大きすぎます。"_s};
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Failure{fileFailureReason(file.errorString())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return Failure{fileFailureReason(file.errorString())};
    return bytes;
}

Result<> checkContent(QByteArrayView bytes, QByteArrayView entryPoint)
{
    const Image image(bytes);
    // Type and machine lie at the same places in the headers of all classes and byte orders.
    const std::optional<Elf64_Ehdr> header = image.at<Elf64_Ehdr>(0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0)
        return damaged();
    if (header->e_ident[EI_CLASS] != ELFCLASS64 || header->e_ident[EI_DATA] != kByteOrder
        || header->e_machine != kMachine)
        return Failure{u"このコンピュータ用のプラグインではありません。"_s};
    if (!isWhole(image, *header))
        return damaged();
    if (isProgram(image, *header))
        return Failure{u"プラグインではなく、プログラムです。"_s};
    if (header->e_type != ET_DYN)
        return Failure{u"共有ライブラリではありません。"_s};
    if (!exports(image, *header, entryPoint))
        return Failure{u"このプログラム用のプラグインではありません。"_s};
    return {};
}

} // namespace

Result<> checkSharedLibrary(const QString& path, QByteArrayView entryPoint)
{
    const Result<QByteArray> bytes = contentOf(path);
    if (!bytes)
        return bytes.failure();
    return checkContent(*bytes, entryPoint);
}

} // namespace platform
