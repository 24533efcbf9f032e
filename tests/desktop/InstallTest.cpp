/*
 * Installs the build with CMake and checks what a desktop makes of the result: programs started
 * from bin, desktop entries, metainfo, file types and their caches. SetUp() installs into a
 * scratch prefix of each test's own before the body runs. The last test installs a second time
 * into a staging folder, as a packager does, and compares the two.
 */
#include "desktop/OnADesktop.h"

#include <QMimeDatabase>

using namespace landmarks;

namespace {

// A failed assertion returns only from this function. Called from SetUp(), it still keeps the
// test's body from running, because GoogleTest skips the body after a fatal failure there.
void install(const QString& prefix, const QString& destination = {})
{
    // Naming the one component leaves the manifest of a real installation, which root may own, alone.
    const QStringList arguments = {
        u"--install"_s, QString::fromUtf8(BUILD_FOLDER), u"--prefix"_s, prefix, u"--component"_s, u"Unspecified"_s};
    QProcess cmake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR before the prefix: /usr with a staging folder lands in usr below that
    // folder.
    environment.insert(u"DESTDIR"_s, destination);
    cmake.setProcessEnvironment(environment);
    cmake.start(u"cmake"_s, arguments);
    ASSERT_TRUE(cmake.waitForFinished() && cmake.exitCode() == 0) << cmake.readAllStandardError().toStdString();
}

struct Installed : OnADesktop {
    void SetUp() override { install(prefix.path()); }

    test::ScratchFolder prefix;
};

} // namespace

TEST_F(Installed, TheProgramsFindTheirBundleThroughTheirLinks)
{
    QProcess& maker = makeSymbolOf(u"installed"_s, prefix.path(u"bin/QRGlyphwell"_s));
    person.awaitSymbol(kMakerSymbol, "installed");
    person.quit(maker);

    person.start(prefix.path(u"bin/Scanmoor"_s), kReaderWindow);
    person.awaitText(kResultText, u"QRコードの画像をドロップしてください。"_s);
}

TEST_F(Installed, AMissingPluginStopsAProgramWithAMessage)
{
    ASSERT_TRUE(QDir(prefix.path(u"lib/qrglyphwell/Resources/Plugins"_s)).removeRecursively());
    QProcess& reader = person.start(prefix.path(u"bin/Scanmoor"_s), kReader);
    person.press(u"Return"_s);
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_EQ(reader.exitCode(), EXIT_FAILURE);
}

TEST_F(Installed, TheDesktopsValidatorsAcceptTheEntries)
{
    for (const QString& program : {kMaker, kReader}) {
        const QString entry = prefix.path(u"share/applications/%1.desktop"_s.arg(program));
        // Metainfo files are named in lower case and desktop entries are not: Scanmoor has
        // Scanmoor.desktop but com.example.scanmoor.metainfo.xml.
        const QString data = prefix.path(u"share/metainfo/com.example.%1.metainfo.xml"_s.arg(program.toLower()));
        EXPECT_EQ(QProcess::execute(u"desktop-file-validate"_s, {entry}), 0);
        EXPECT_EQ(QProcess::execute(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, data}), 0);
    }
}

TEST_F(Installed, OurFileTypesLeaveQtResourceFilesAlone)
{
    // QMimeDatabase searches below the data home, so this must point into the prefix before the
    // first lookup in this process.
    qputenv("XDG_DATA_HOME", QFile::encodeName(prefix.path(u"share"_s)));
    ASSERT_EQ(QProcess::execute(u"update-mime-database"_s, {prefix.path(u"share/mime"_s)}), 0);
    const auto typeOf = [&](const QString& name, const QByteArray& content) {
        return QMimeDatabase().mimeTypeForFile(prefix.write(name, content)).name();
    };
    EXPECT_EQ(typeOf(u"a.qrc"_s, test::hex("00000021 00000000")), u"application/x-qrglyphwell-document"_s);
    EXPECT_EQ(typeOf(u"a.nsd"_s, test::hex("00000010 00000000")), u"application/x-qrglyphwell-drawing"_s);
    // The ending is that of the document above, so only the content can tell the two apart.
    EXPECT_EQ(typeOf(u"b.qrc"_s, "<!DOCTYPE RCC>\n<RCC version=\"1.0\"/>"), u"application/xml"_s);
    EXPECT_EQ(typeOf(u"c.qrc"_s, "<RCC>\n</RCC>"), u"application/xml"_s);
}

TEST_F(Installed, TheDesktopKnowsTheFileTypesAtOnceButAPackagesFilesAreLeftToItsTriggers)
{
    const QStringList caches = {u"share/mime/application/x-qrglyphwell-document.xml"_s,
                                u"share/applications/mimeinfo.cache"_s};
    for (const QString& cache : caches)
        EXPECT_TRUE(QFile::exists(prefix.path(cache))) << cache.toStdString();

    test::ScratchFolder staging;
    install(u"/usr"_s, staging.path());
    // Shows that the staged install did take place, without which the missing caches would mean
    // nothing.
    EXPECT_TRUE(QFile::exists(staging.path(u"usr/share/mime/packages/qrglyphwell.xml"_s)));
    for (const QString& cache : caches)
        EXPECT_FALSE(QFile::exists(staging.path(u"usr/"_s + cache))) << cache.toStdString();
}
