// The INI text edit: one value's line changes, every other byte stays, and QSettings reads the
// value back exactly. Each row's expected text is written out by hand and read back with QSettings
// itself.
#include "store/IniText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The whole content as one map, from full key name (section/key, or the bare key for [General]) to
// value, so that two texts can be compared key by key and not only at the key edited.
QMap<QString, QVariant> ValuesOf(const QSettings &settings)
{
    QMap<QString, QVariant> values;
    // Every key listed first, as the store reads, so that QSettings reads every section (a lookup
    // alone reads only the section the key names, and misses a key data\date of [General]).
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// What QSettings reads from the text, from a file of a new name each time (QSettings takes a file
// of a name it read before, of the same size and time, as unchanged).
QMap<QString, QVariant> ReadWithQSettings(const QByteArray &text)
{
    // The directory lives until the program ends and is then removed with every file in it. The
    // counter gives t1.conf, t2.conf and so on, so no two calls share a name.
    static QTemporaryDir dir;
    static int files = 0;
    const QString name = dir.path() + "/t" + QString::number(++files) + ".conf";
    QFile out(name);
    // A short write counts as a failure too: a cut-off file would still parse, and a test would
    // then compare against the wrong text.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        qFatal("could not write %s", qPrintable(name));
    // Closing flushes the buffered bytes; QSettings opens the file by name on its own and would
    // otherwise find it incomplete.
    out.close();
    return ValuesOf(QSettings(name, QSettings::IniFormat));
}

// The honest reader. The tests use it for the reading before an edit and hand it to WithIniString,
// which checks its candidate texts with it.
std::optional<IniReading> QSettingsReading(const QByteArray &text)
{
    return IniReadingOf(ReadWithQSettings(text));
}

// The mark as one character within a value. The mark at the start of a file is written in the rows
// as its three UTF-8 bytes instead.
const QString Bom(QChar(0xfeff));

} // namespace

class IniTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the file before, the section, key and value to set, and the complete bytes
    // expected after, so a stray change anywhere in the file fails the row.
    void setsOneValueAndKeepsEveryOtherByte_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("no file yet: a new section") << QByteArray() << "data"
                                                    << "date"
                                                    << "1" << QByteArray("[data]\ndate=1\n");
        QTest::newRow("the value replaced, the key as spelled")
            << QByteArray("[DATA]\nDate=1\nTitle=Old\n") << "DATA"
            << "Date"
            << "47484.5" << QByteArray("[DATA]\nDate=47484.5\nTitle=Old\n");
        // The backslash at the line's end joins the next line to the value, which reads as 12.
        // Replacing the first line alone would leave "2" behind as a line of its own.
        QTest::newRow("a value continued over lines is replaced whole")
            << QByteArray("[data]\ndate=1\\\n2\nx=y\n") << "data"
            << "date"
            << "5" << QByteArray("[data]\ndate=5\nx=y\n");
        // The blank before the comment sign goes with the old value, so "1 ;note" becomes
        // "5;note".
        QTest::newRow("a comment after the value stays")
            << QByteArray("[data]\ndate=1 ;note\n") << "data"
            << "date"
            << "5" << QByteArray("[data]\ndate=5;note\n");
        QTest::newRow("a new key after the section's last key")
            << QByteArray("[data]\ndate=1\n\n[other]\nk=v\n") << "data"
            << "title"
            << "T" << QByteArray("[data]\ndate=1\ntitle=T\n\n[other]\nk=v\n");
        // [data] occurs twice here. The new key follows c=3, the last key of the later block, and
        // not a=1; the comment after it stays below.
        QTest::newRow("a new key in the section's last block")
            << QByteArray("[data]\na=1\n[x]\nb=2\n[data]\nc=3\n; end\n") << "data"
            << "title"
            << "T" << QByteArray("[data]\na=1\n[x]\nb=2\n[data]\nc=3\ntitle=T\n; end\n");
        QTest::newRow("a new key after a header with no keys")
            << QByteArray("[data]\n[x]\nb=2\n") << "data"
            << "title"
            << "T" << QByteArray("[data]\ntitle=T\n[x]\nb=2\n");
        QTest::newRow("CR LF lines stay CR LF")
            << QByteArray("[data]\r\ndate=1\r\n") << "data"
            << "title"
            << "T" << QByteArray("[data]\r\ndate=1\r\ntitle=T\r\n");
        QTest::newRow("no line break at the end") << QByteArray("[data]\ndate=1") << "data"
                                                  << "title"
                                                  << "T" << QByteArray("[data]\ndate=1\ntitle=T\n");
        // z=1 has no line break, so two are added: one ends that line, the other makes the blank
        // line.
        QTest::newRow("a new section after the others, a blank line between")
            << QByteArray("[b]\nz=1") << "data"
            << "date"
            << "1" << QByteArray("[b]\nz=1\n\n[data]\ndate=1\n");
        QTest::newRow("comments, order and bytes that are not UTF-8 stay (were dropped)")
            << QByteArray("; top\n[b]\nz=1\na=\xff\xfe\n[data]\n;c\ndate=1\n") << "data"
            << "date"
            << "9" << QByteArray("; top\n[b]\nz=1\na=\xff\xfe\n[data]\n;c\ndate=9\n");
        QTest::newRow("a value Qt cannot decode stays (became @Invalid())")
            << QByteArray("[o]\nv=@Variant(\\0\\0\\0\\x7f\\0garbage)\n[data]\ndate=1\n") << "data"
            << "date"
            << "2" << QByteArray("[o]\nv=@Variant(\\0\\0\\0\\x7f\\0garbage)\n[data]\ndate=2\n");
        QTest::newRow("a broken header elsewhere stays (everything else was lost)")
            << QByteArray("[o\nk=v\n[data]\ndate=1\n") << "data"
            << "date"
            << "2" << QByteArray("[o\nk=v\n[data]\ndate=2\n");
        // QSettings keeps the later of two equal keys, so changing the first line would leave 2 as
        // the value read.
        QTest::newRow("of two lines of one key, the later is read")
            << QByteArray("[data]\ndate=1\ndate=2\n") << "data"
            << "date"
            << "9" << QByteArray("[data]\ndate=1\ndate=9\n");
        // The backslash in a key's name separates groups, so this line already reads as data/date.
        // It is changed in place and no [data] section is added.
        QTest::newRow("a key of [General] that names the section")
            << QByteArray("[General]\ndata\\date=1\n") << "data"
            << "date"
            << "9" << QByteArray("[General]\ndata\\date=9\n");
        QTest::newRow("the section's own line is read before [General]'s")
            << QByteArray("[data]\ndate=2\n[General]\ndata\\date=1\n") << "data"
            << "date"
            << "9" << QByteArray("[data]\ndate=9\n[General]\ndata\\date=1\n");
        // The open quote runs on to the end of the text, so a section appended there would become
        // part of k's value. Putting it in front keeps it outside the quote.
        QTest::newRow("an unclosed quote at the end: the new section goes first")
            << QByteArray("[x]\nk=\"open\n") << "data"
            << "title"
            << "T" << QByteArray("[data]\ntitle=T\n[x]\nk=\"open\n");
        // With [data] in front, k would read as data/k. The [General] header written before it
        // keeps its name as k.
        QTest::newRow("keys before the first header stay in [General]")
            << QByteArray("k=\"open\n") << "data"
            << "title"
            << "T" << QByteArray("[data]\ntitle=T\n[General]\nk=\"open\n");
        QTest::newRow("a byte-order mark stays first")
            << QByteArray("\xef\xbb\xbf[data]\ndate=1\n") << "data"
            << "date"
            << "2" << QByteArray("\xef\xbb\xbf[data]\ndate=2\n");

        // The value's own text, as QSettings must read it back.
        const auto value = [](const char *name, const QString &text, const QByteArray &written) {
            // Each of these rows replaces title=x, so only the bytes after the equals sign differ.
            // The text written is given raw, with its quotes and escapes.
            QTest::newRow(name) << QByteArray("[data]\ntitle=x\n") << "data"
                                << "title" << text << "[data]\ntitle=" + written + "\n";
        };
        value("U+FEFF first (was lost)", Bom + "x", "\\xfeffx");
        // A hex escape takes in every hex digit that follows, so a plain "a" would be read as part
        // of \xfeff; it is written as \x61. In the row above, "x" is no hex digit and can stay
        // plain.
        value("U+FEFF after an escape (was lost)", "\t" + Bom + "a", "\\t\\xfeff\\x61");
        value("a leading @ doubled", "@Variant(x)", "@@Variant(x)");
        // A plain 1 after \0 would be read as a further digit of the escape, hence \x31.
        value("a zero then a digit", QString(QChar(0)) + "1", "\\0\\x31");
        value("spaces at the ends", "  x  ", "\"  x  \"");
        value("a trailing blank alone", "Party ", "\"Party \"");
        value("a leading blank alone", " Party", "\" Party\"");
        // Without the quotes QSettings splits at the comma and returns a list of two strings.
        value("a decimal comma", "36526,5", "\"36526,5\"");
        value("quotes, backslashes and a comment sign", "a \"b\" \\ ;c", "\"a \\\"b\\\" \\\\ ;c\"");
        value("line breaks and tabs", "one\ntwo\r\tthree", "one\\ntwo\\r\\tthree");
        value("empty", "", "");
        value("beyond ASCII and the BMP", QString::fromUtf8("Jõulud 🎄"),
              QByteArray("J\xc3\xb5ulud \xf0\x9f\x8e\x84"));
    }

    // Checks the edit's bytes first, then that QSettings reads the expected text back to the
    // value, and last that the reading handed back with the edit is the one the new text gives.
    void setsOneValueAndKeepsEveryOtherByte()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        const std::optional<IniEdit> edit =
            WithIniString(file, *QSettingsReading(file), QSettingsReading, section, key, value);
        // Leaves the test when there is no edit, so the lines below may dereference it.
        QVERIFY(edit);
        QCOMPARE(edit->text, expected);
        const QVariant read = ReadWithQSettings(expected).value(section + "/" + key);
        // The type is checked apart from the text because a list of one string also converts to
        // that string, and a missing key gives an invalid value that converts to an empty one.
        QCOMPARE(read.typeId(), QMetaType::QString);
        QCOMPARE(read.toString(), value);
        QCOMPARE(edit->reading, *QSettingsReading(expected));
    }

    // An edit is taken only when QSettings reads the value from it and every other key as before.
    // The reader here is QSettings with one fault planted in what it reads from the first, or
    // from every, candidate text ("[x]" first is the second candidate: the new section at the end
    // is the first).
    void anEditIsTakenOnlyWhenQSettingsReadsItSo_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("everyText");
        QTest::addColumn<QByteArray>("expected"); // empty: refused
        const QByteArray atTheEnd("[x]\nk=v\n\n[data]\ntitle=T\n");
        const QByteArray atTheStart("[data]\ntitle=T\n[x]\nk=v\n");
        QTest::newRow("read right") << "" << true << atTheEnd;
        // Only the first reading is false here, so the candidate at the end is turned down and the
        // one at the start is taken.
        QTest::newRow("another key read otherwise in the first: the next is taken")
            << "another key" << false << atTheStart;
        QTest::newRow("another key read otherwise in both")
            << "another key" << true << QByteArray();
        QTest::newRow("a key more") << "a key more" << true << QByteArray();
        QTest::newRow("a key gone") << "a key gone" << true << QByteArray();
        QTest::newRow("the value read as a list") << "a list" << true << QByteArray();
        QTest::newRow("the value read with a blank less") << "a blank less" << true << QByteArray();
        QTest::newRow("no reading") << "none" << true << QByteArray();
    }

    // Runs the edit with a reader that lies in one chosen way, and compares the text taken, or
    // none, with the row's.
    void anEditIsTakenOnlyWhenQSettingsReadsItSo()
    {
        QFETCH(QString, fault);
        QFETCH(bool, everyText);
        QFETCH(QByteArray, expected);
        const QByteArray file("[x]\nk=v\n");
        // Counts the candidate texts only; the reading before the edit goes through
        // QSettingsReading.
        int reads = 0;
        const IniReader read = [&](const QByteArray &text) -> std::optional<IniReading> {
            QMap<QString, QVariant> values = ReadWithQSettings(text);
            // The count stands first in the condition so that it rises on every call. When the
            // fault is for the first text alone, the second call onwards returns the true reading.
            if (++reads > 1 && !everyText)
                return IniReadingOf(values);
            if (fault == "another key")
                values["x/k"] = "w";
            else if (fault == "a key more")
                values["x/j"] = "";
            else if (fault == "a key gone")
                values.remove("x/k");
            else if (fault == "a list")
                values["data/title"] = QStringList{"T"};
            else if (fault == "a blank less")
                values["data/title"] = "T";
            else if (fault == "none")
                return std::nullopt;
            return IniReadingOf(values);
        };
        // The row with a blank less sets "T " while its reader reports "T", so the two differ in
        // the trailing blank alone.
        const std::optional<IniEdit> edit =
            WithIniString(file, *QSettingsReading(file), read, "data", "title",
                          fault == "a blank less" ? "T " : "T");
        // A refused edit is compared as an empty text, which no candidate can be, since each holds
        // at least the file's own lines.
        QCOMPARE(edit ? edit->text : QByteArray(), expected);
    }

    // QSettings lists a key "\\date" of [data] as "data//date" and reads it as "data/date": once
    // the edit adds "date", that name reads the new value too, and that is no other key changed.
    void aKeyListedUnderAnotherSpellingOfTheNameReadsTheNewValue()
    {
        const QByteArray file("[data]\n\\date=1\n");
        const QMap<QString, QVariant> before = ReadWithQSettings(file);
        // Checks the premise: if QSettings did not list the key under this name, the rest would
        // prove nothing. The names found are printed on failure.
        QVERIFY2(before.contains("data//date"), qPrintable(before.keys().join(' ')));
        const std::optional<IniEdit> edit =
            WithIniString(file, IniReadingOf(before), QSettingsReading, "data", "date", "9");
        QVERIFY(edit);
        QCOMPARE(edit->text, QByteArray("[data]\n\\date=1\ndate=9\n"));
        QCOMPARE(ReadWithQSettings(edit->text).value("data//date"), QVariant("9"));
    }

    // The lines as QSettings takes them apart, for the cases where a naive reading goes wrong.
    void linesAsQSettingsSplitsThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines"); // kind and name of each line
        // The quote opened in k's value closes two lines further down, so [b] is text of the value
        // and j still belongs to [a].
        QTest::newRow("quotes carry a line over")
            << QByteArray("[a]\nk=\"1\n[b]\n\"\nj=2\n") << QStringList{"[a]", "a/k", "a/j"};
        QTest::newRow("a comment ends a line, a comment line is none")
            << QByteArray("[a]\n;x=1\nk=1;[b]\n") << QStringList{"[a]", "a/k"};
        // %20 is a blank, %U00e9 is é, and the backslash in a key becomes the slash between
        // groups.
        QTest::newRow("escaped names") << QByteArray("[a%20b]\nc\\d=1\n%U00e9=2\n")
                                       << QStringList{"[a b]", "a b/c/d", "a b/\u00e9"};
        // [General] gives an empty section name, so its keys carry no prefix, just as k before any
        // header. [%General] is a section really named General, so its key is General/i.
        QTest::newRow("General and %General")
            << QByteArray("k=1\n[General]\nj=2\n[%General]\ni=3\n")
            << QStringList{"k", "[]", "j", "[General]", "General/i"};
        QTest::newRow("a header without its bracket")
            << QByteArray("[a b\nk=1\n") << QStringList{"[a b]", "a b/k"};
        // Such a line is still reported, as neither a section nor a key, and shows as "?".
        QTest::newRow("a line without =")
            << QByteArray("[a]\nnothing\n") << QStringList{"[a]", "?"};
    }

    void linesAsQSettingsSplitsThem()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        QStringList seen;
        // Puts each line's kind and name into one string, headers in brackets, so that a single
        // comparison covers kind, name, order and count.
        for (const IniLine &line : IniLines(file))
            seen << (line.kind == IniLine::Section ? "[" + line.name + "]"
                     : line.kind == IniLine::Key   ? line.name
                                                   : QStringLiteral("?"));
        QCOMPARE(seen, lines);
    }
};

// The arguments go on to Qt Test, so single test functions or rows can be chosen on the command
// line. The result is nonzero when a test fails.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    IniTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "IniTextTest.moc"
