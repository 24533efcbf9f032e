#include "platform/SharedLibraryFile.h"

#include "platform/Files.h"
#include "platform/Literals.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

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

    /// The NUL-terminated text at that offset, or none where it does not end within `length` bytes or the file.
    std::optional<QByteArrayView> text(quint64 offset, quint64 length) const
    {
        const quint64 available = holds(offset, 0) ? std::min<quint64>(length, m_bytes.size() - offset) : 0;
        const QByteArrayView rest =
            m_bytes.sliced(qsizetype(std::min<quint64>(offset, m_bytes.size())), qsizetype(available));
        const qsizetype end = rest.indexOf('\0');
        return end < 0 ? std::nullopt : std::optional(rest.first(end));
    }

private:
    QByteArrayView m_bytes;
};

/// Whether the segment headers, every part of the file that the loader maps, and the section headers that the file
/// claims to have lie within the file. The loader maps what is not there all the same, and the program dies of the
/// first access to it; section headers cut short tell a file cut short.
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

/// The loader's view of a library: its segments' addresses, and the dynamic segment's tables found through them.
/// The loader reads no section header, so neither does this.
class DynamicTables {
public:
    DynamicTables(const Image& image, const Elf64_Ehdr& header)
        : m_image(image)
    {
        for (int i = 0; i < header.e_phnum; ++i) {
            const auto segment = image.at<Elf64_Phdr>(header.e_phoff + i * sizeof(Elf64_Phdr));
            if (segment->p_type == PT_LOAD)
                m_loaded.push_back(*segment);
            else if (segment->p_type == PT_DYNAMIC)
                m_dynamic = segment;
        }
        if (!m_dynamic)
            return;
        for (quint64 at = 0; at + sizeof(Elf64_Dyn) <= m_dynamic->p_filesz; at += sizeof(Elf64_Dyn)) {
            const auto entry = image.at<Elf64_Dyn>(m_dynamic->p_offset + at);
            if (!entry || entry->d_tag == DT_NULL)
                break;
            m_entries.push_back(*entry);
        }
    }

    /// The value of the dynamic segment's first entry with that tag, or none.
    std::optional<quint64> value(Elf64_Sxword tag) const
    {
        for (const Elf64_Dyn& entry : m_entries) {
            if (entry.d_tag == tag)
                return entry.d_un.d_val;
        }
        return std::nullopt;
    }

    /// Whether a library that it needs, or a folder in which it looks for them, is named relative to its own folder.
    bool usesOrigin() const
    {
        const auto names = value(DT_STRTAB);
        const quint64 namesSize = value(DT_STRSZ).value_or(0);
        for (const Elf64_Dyn& entry : m_entries) {
            if (entry.d_tag != DT_NEEDED && entry.d_tag != DT_RPATH && entry.d_tag != DT_RUNPATH)
                continue;
            const quint64 at = entry.d_un.d_val;
            const auto offset = names && at < namesSize ? offsetOf(*names + at, namesSize - at) : std::nullopt;
            const auto text = offset ? m_image.text(*offset, namesSize - at) : std::nullopt;
            if (text && (text->contains("$ORIGIN") || text->contains("${ORIGIN}")))
                return true;
        }
        return false;
    }

    /// Whether the loader would see the function `name` defined, looked up through the library's hash table.
    bool defines(QByteArrayView name) const
    {
        if (value(DT_SYMENT).value_or(sizeof(Elf64_Sym)) != sizeof(Elf64_Sym))
            return false;
        if (const auto table = value(DT_GNU_HASH))
            return definesByGnuHash(*table, name);
        if (const auto table = value(DT_HASH))
            return definesByHash(*table, name);
        return false;
    }

private:
    /// The file offset of `length` bytes at a virtual address, where a loaded segment holds them from the file.
    std::optional<quint64> offsetOf(quint64 address, quint64 length) const
    {
        for (const Elf64_Phdr& segment : m_loaded) {
            if (address >= segment.p_vaddr && address - segment.p_vaddr <= segment.p_filesz
                && length <= segment.p_filesz - (address - segment.p_vaddr))
                return segment.p_offset + (address - segment.p_vaddr);
        }
        return std::nullopt;
    }

    template <typename Record>
    std::optional<Record> recordAt(quint64 address) const
    {
        const auto offset = offsetOf(address, sizeof(Record));
        return offset ? m_image.at<Record>(*offset) : std::nullopt;
    }

    /// Whether symbol `index` is a defined, visible function of that name.
    bool isFunction(quint64 index, QByteArrayView name) const
    {
        const auto symbols = value(DT_SYMTAB);
        const auto names = value(DT_STRTAB);
        const quint64 namesSize = value(DT_STRSZ).value_or(0);
        const auto symbol = symbols ? recordAt<Elf64_Sym>(*symbols + index * sizeof(Elf64_Sym)) : std::nullopt;
        if (!symbol || !names || symbol->st_shndx == SHN_UNDEF || symbol->st_name >= namesSize)
            return false;
        const int type = ELF64_ST_TYPE(symbol->st_info);
        const int binding = ELF64_ST_BIND(symbol->st_info);
        if ((type != STT_FUNC && type != STT_GNU_IFUNC) || (binding != STB_GLOBAL && binding != STB_WEAK))
            return false;
        const auto offset = offsetOf(*names + symbol->st_name, namesSize - symbol->st_name);
        return offset && m_image.text(*offset, namesSize - symbol->st_name) == name;
    }

    bool definesByGnuHash(quint64 table, QByteArrayView name) const
    {
        struct Header {
            quint32 buckets, firstSymbol, bloomWords, bloomShift;
        };
        const auto header = recordAt<Header>(table);
        if (!header || header->buckets == 0)
            return false;
        quint32 hash = 5381;
        for (const char c : name)
            hash = hash * 33 + quint8(c);
        const quint64 buckets = table + sizeof(Header) + quint64(header->bloomWords) * sizeof(quint64);
        const auto first = recordAt<quint32>(buckets + quint64(hash % header->buckets) * sizeof(quint32));
        if (!first || *first < header->firstSymbol)
            return false;
        const quint64 chains = buckets + quint64(header->buckets) * sizeof(quint32);
        // The chain ends at the first entry with its lowest bit set, and at the end of the file at the latest.
        for (quint64 index = *first;; ++index) {
            const auto entry = recordAt<quint32>(chains + (index - header->firstSymbol) * sizeof(quint32));
            if (!entry)
                return false;
            if ((*entry | 1) == (hash | 1) && isFunction(index, name))
                return true;
            if ((*entry & 1) != 0)
                return false;
        }
    }

    bool definesByHash(quint64 table, QByteArrayView name) const
    {
        const auto buckets = recordAt<quint32>(table);
        const auto symbols = recordAt<quint32>(table + sizeof(quint32));
        if (!buckets || !symbols || *buckets == 0)
            return false;
        quint32 hash = 0;
        for (const char c : name) {
            hash = (hash << 4) + quint8(c);
            hash = (hash ^ ((hash >> 24) & 0xf0)) & 0x0fffffff;
        }
        const quint64 chains = table + 2 * sizeof(quint32) + quint64(*buckets) * sizeof(quint32);
        auto index = recordAt<quint32>(table + 2 * sizeof(quint32) + quint64(hash % *buckets) * sizeof(quint32));
        // A chain that runs in a circle ends after it has passed every symbol.
        for (quint32 steps = 0; index && *index != STN_UNDEF && steps < *symbols; ++steps) {
            if (isFunction(*index, name))
                return true;
            index = *index < *symbols ? recordAt<quint32>(chains + quint64(*index) * sizeof(quint32)) : std::nullopt;
        }
        return false;
    }

    const Image& m_image;
    std::vector<Elf64_Phdr> m_loaded;
    std::optional<Elf64_Phdr> m_dynamic;
    std::vector<Elf64_Dyn> m_entries;
};

/// Whether it is a program that can also be loaded at any address. The loader refuses to load such a program into
/// another, and tells it by a flag of its dynamic segment.
bool isProgram(const Elf64_Ehdr& header, const DynamicTables& tables)
{
    return header.e_type == ET_EXEC || (tables.value(DT_FLAGS_1).value_or(0) & DF_1_PIE) != 0;
}

/// A descriptor that is closed with its owner.
struct Descriptor {
    Descriptor() = default;
    explicit Descriptor(int number)
        : number(number)
    {}
    Descriptor(Descriptor&& other) noexcept
        : number(std::exchange(other.number, -1))
    {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            ::close(number);
    }
    /// For the loader, which knows a library by the name that it was given from then on: a later descriptor of the
    /// same number would be taken for this library.
    int keepOpen() { return std::exchange(number, -1); }

    int number = -1;
};

/// A library file read whole and still open, in the folder that holds it, which stays open too.
struct OpenLibrary {
    Descriptor folder;
    QByteArray name;
    std::optional<ReadableFile> file;
};

/// Whether `status` and `other` are of one file.
bool sameFile(const struct stat& status, const struct stat& other)
{
    return status.st_dev == other.st_dev && status.st_ino == other.st_ino;
}

/// Whether the name in the folder still stands for the file that was read.
bool stillNamesIt(const OpenLibrary& library)
{
    struct stat named {};
    struct stat opened {};
    return ::fstatat(library.folder.number, library.name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && ::fstat(library.file->descriptor(), &opened) == 0 && sameFile(named, opened);
}

Failure refusalOf(int error)
{
    return {error == ENOENT ? u"ファイルが見つかりません。"_s : systemErrorReason(error)};
}

/// The file's bytes and its folder, or why they cannot be read. Nothing but a regular file is opened, and it is opened
/// without waiting, since a pipe in its place would never end.
Result<OpenLibrary> contentOf(const QString& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(bytesOfPath(path).constData(), nullptr), &std::free);
    if (!real)
        return refusalOf(errno);
    const QByteArray whole(real.get());
    const qsizetype slash = whole.lastIndexOf('/');
    OpenLibrary library{
        Descriptor(::open(slash == 0 ? "/" : whole.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
        whole.sliced(slash + 1),
        {}};
    struct stat status {};
    if (library.folder.number < 0
        || ::fstatat(library.folder.number, library.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return refusalOf(errno);
    if (!S_ISREG(status.st_mode))
        return Failure{u"通常のファイルではありません。"_s};
    const int descriptor = ::openat(library.folder.number, library.name.constData(),
                                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return refusalOf(errno);
    Result<ReadableFile> file = ReadableFile::adopt(descriptor, kLargestLibrary);
    if (!file)
        return file.failure();
    if (const Result<> read = file->readAll(); !read)
        return read.failure();
    library.file.emplace(*std::move(file));
    return library;
}

/// Whether the library can be loaded: if so, whether it names what it needs relative to its own folder.
Result<bool> checkContent(QByteArrayView bytes, QByteArrayView entryPoint)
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
    const DynamicTables tables(image, *header);
    if (isProgram(*header, tables))
        return Failure{u"プラグインではなく、プログラムです。"_s};
    if (header->e_type != ET_DYN)
        return Failure{u"共有ライブラリではありません。"_s};
    if (!tables.defines(entryPoint))
        return Failure{u"このプログラム用のプラグインではありません。"_s};
    return tables.usesOrigin();
}

/// The loader's words in ours. A library that it cannot find is what it names first.
QString loaderFailure(QByteArrayView said, QByteArrayView loaderPath, const QString& path)
{
    constexpr QByteArrayView kNotFound = ": cannot open shared object file";
    if (const qsizetype at = said.indexOf(kNotFound); at > 0)
        return u"このプラグインが使うライブラリ「%1」が見つかりません。"_s.arg(
            QFile::decodeName(said.first(at).toByteArray()));
    return u"このコンピュータのローダーが読み込みませんでした（%1）。"_s.arg(
        QString::fromLocal8Bit(said.toByteArray())
            .replace(QString::fromLatin1(loaderPath), QFileInfo(path).fileName()));
}

} // namespace

Result<void*> loadSharedLibrary(const QString& path, const char* entryPoint)
{
    Result<OpenLibrary> opened = contentOf(path);
    if (!opened)
        return opened.failure();
    const Result<bool> usesOrigin = checkContent(opened->file->bytes(), entryPoint);
    if (!usesOrigin)
        return usesOrigin.failure();
    // Through the descriptor the loader opens the very file that was checked, and looks in no other folder for one.
    // But it takes the folder of the name that it is given for the library's own, where a library may look for those
    // that it needs: that name is then the file's within its folder's descriptor, which stays the folder that held the
    // file, wherever it is moved. The loader opens that name afresh, so it must stand for the checked file before,
    // and after, lest the entry point of another be called; one that came and went between the two is not seen.
    Descriptor file(::dup(opened->file->descriptor()));
    const QByteArray loaderPath =
        *usesOrigin ? "/proc/self/fd/" + QByteArray::number(opened->folder.number) + '/' + opened->name
                    : "/proc/self/fd/" + QByteArray::number(file.number);
    const Failure replaced{u"確かめている間に、ファイルが別のファイルに置き換えられました。"_s};
    if (file.number < 0 || (*usesOrigin && !stillNamesIt(*opened)))
        return replaced;
    void* const library = ::dlopen(loaderPath.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library)
        return Failure{loaderFailure(::dlerror(), loaderPath, path)};
    const bool stillChecked = !*usesOrigin || stillNamesIt(*opened);
    (*usesOrigin ? opened->folder : file).keepOpen();
    if (!stillChecked)
        return replaced;
    void* const function = ::dlsym(library, entryPoint);
    if (!function)
        return Failure{u"このプログラム用のプラグインではありません。"_s};
    return function;
}

} // namespace platform
