// The placeholders of a command, without a window: the quoting rule proved on
// bash itself, the kinds of values, and a command filled as the details box
// fills it.
#include "placeholders/CommandFill.h"
#include "placeholders/PlaceholderTexts.h"
#include "placeholders/Quoting.h"
#include "placeholders/ValueKind.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using ShellText::Context;
using ValueKind::Kind;

Q_DECLARE_METATYPE(Context)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(ValueKind::Setting)

class PlaceholdersTest : public QObject
{
    Q_OBJECT
private slots:
    void quoting_data();
    void quoting();
    void kinds_data();
    void kinds();
    void valuesThatLeaveTheirPlace_data();
    void valuesThatLeaveTheirPlace();
    void fillEveryPlace();
    void typingIntoPlaces();
};

namespace {

// A script that prints what bash reads at a place of the context holding `written`.
QString printing(Context context, const QString &written)
{
    switch (context) {
    case Context::Plain:
        return u"printf %s "_s + written;
    case Context::SingleQuoted:
        return u"printf %s '"_s + written + u"'"_s;
    case Context::AnsiCQuoted:
        return u"printf %s $'"_s + written + u"'"_s;
    case Context::DoubleQuoted:
        return u"printf %s \""_s + written + u"\""_s;
    case Context::QuotedHereDoc:
        return u"x=$(cat <<'EOF'\n"_s + written + u"\nEOF\n); printf %s \"$x\""_s;
    case Context::HereDoc:
        return u"x=$(cat <<EOF\n"_s + written + u"\nEOF\n); printf %s \"$x\""_s;
    case Context::Comment:
    case Context::Arithmetic:
    case Context::Unsure:
    case Context::HereDocEnd:
        break;
    }
    return {};
}

QString bashOutput(const QString &script)
{
    QProcess bash;
    bash.start(u"bash"_s, {u"-c"_s, script});
    if (!bash.waitForFinished())
        return u"(bash did not run)"_s;
    return QString::fromUtf8(bash.readAllStandardOutput());
}

} // namespace

void PlaceholdersTest::quoting_data()
{
    QTest::addColumn<Context>("context");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    const auto word = [](const char *name, const QString &value, const QString &written) {
        QTest::newRow(name) << Context::Plain << value << written;
    };
    word("word: bare", u"blog.mysite.cn"_s, u"blog.mysite.cn"_s);
    word("word: path", u"/var/www/a_b-c:1@2%3+4=5,6"_s, u"/var/www/a_b-c:1@2%3+4=5,6"_s);
    word("word: blank", u"/var/www/my blog"_s, u"'/var/www/my blog'"_s);
    word("word: tab", u"a\tb"_s, u"'a\tb'"_s);
    word("word: newline", u"a\nb"_s, u"'a\nb'"_s);
    word("word: empty", QString(), u"''"_s);
    word("word: quote", u"it's"_s, u"'it'\\''s'"_s);
    word("word: only quotes", u"''"_s, u"''\\'''\\'''"_s);
    word("word: double quote", u"a\"b"_s, u"'a\"b'"_s);
    word("word: Chinese", u"博客"_s, u"'博客'"_s);
    for (const char *special : {"$HOME", "`id`", "a;b", "a|b", "a&b", "a<b", "a>b", "*", "?", "[a]", "~", "a!b", "#a", "{a,b}", "a\\b", "(a)"})
        word(special, QString::fromUtf8(special), u"'"_s + QString::fromUtf8(special) + u"'"_s);
    QTest::newRow("single quotes") << Context::SingleQuoted << u"it's $x `y` * ~ !"_s << u"it'\\''s $x `y` * ~ !"_s;
    QTest::newRow("single quotes: empty") << Context::SingleQuoted << QString() << QString();
    QTest::newRow("$'...'") << Context::AnsiCQuoted << u"a'b\\n"_s << u"a\\'b\\\\n"_s;
    QTest::newRow("double quotes: blank") << Context::DoubleQuoted << u"my db"_s << u"my db"_s;
    QTest::newRow("double quotes: $ ' !") << Context::DoubleQuoted << u"a$b'c!"_s << u"\"'a$b'\\''c!'\""_s;
    QTest::newRow("double quotes: \" \\ `") << Context::DoubleQuoted << u"\"\\`"_s << u"\"'\"\\`'\""_s;
    QTest::newRow("quoted here-document") << Context::QuotedHereDoc << u"it's $x `y` \\ * ! #"_s << u"it's $x `y` \\ * ! #"_s;
    QTest::newRow("here-document") << Context::HereDoc << u"$x `y` \\ 'z'"_s << u"\\$x \\`y\\` \\\\ 'z'"_s;
}

void PlaceholdersTest::quoting()
{
    QFETCH(Context, context);
    QFETCH(QString, value);
    QFETCH(QString, written);
    const Quoting::Written write = Quoting::written(value, context);
    QCOMPARE(write.text, written);
    QCOMPARE(write.starts.size(), value.size() + 1);
    // Bash reads exactly the value.
    QCOMPARE(bashOutput(printing(context, write.text)), value);
}

void PlaceholdersTest::kinds_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<ValueKind::Setting>("setting");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("why"); // empty when the value fits
    namespace T = PlaceholderTexts;
    const auto row = [](const QString &word, Kind kind, const QString &value, const char *why, ValueKind::Setting setting = {}) {
        QTest::addRow("%s %s", qPrintable(word), qPrintable(value)) << word << setting << kind << value << QString::fromUtf8(why);
    };
    const ValueKind::Setting ufw{true, false};
    const ValueKind::Setting sql{false, true};
    row(u"域名"_s, Kind::Domain, u"blog.mysite.cn"_s, "");
    row(u"域名"_s, Kind::Domain, u"mysite.top"_s, "");
    row(u"域名"_s, Kind::Domain, u"comet.xyz"_s, "");
    row(u"域名"_s, Kind::Domain, u"BLOG.MySite.IO"_s, "");
    row(u"域名"_s, Kind::Domain, u"博客.例子.中国"_s, "");
    row(u"域名"_s, Kind::Domain, u"xn--fiqs8s.xn--fiqz9s"_s, "");
    row(u"域名"_s, Kind::Domain, u"-x.com"_s, T::kNotDomain);
    row(u"域名"_s, Kind::Domain, u"x-.com"_s, T::kNotDomain);
    row(u"域名"_s, Kind::Domain, u"a b.com"_s, T::kNotDomain);
    row(u"域名"_s, Kind::Domain, u"a_b.com"_s, T::kNotDomain);
    row(u"域名"_s, Kind::Domain, u"a..com"_s, T::kNotDomain);
    row(u"域名"_s, Kind::Domain, u"mysite.com."_s, T::kNotDomain);
    row(u"域名"_s, Kind::Domain, u"localhost"_s, T::kNotDomain);
    row(u"域名"_s, Kind::Domain, u"1.2.3.4"_s, T::kNotDomain);
    row(u"域名"_s, Kind::Domain, QString(64, u'a') + u".com"_s, T::kNotDomain);
    row(u"IP地址"_s, Kind::IpAddress, u"192.168.1.10"_s, "");
    row(u"IP地址"_s, Kind::IpAddress, u"10.0.0.0"_s, "");
    row(u"服务器IP地址"_s, Kind::IpAddress, u"2001:db8::1"_s, "");
    row(u"IP地址"_s, Kind::IpAddress, u"256.1.1.1"_s, T::kNotIpAddress);
    row(u"IP地址"_s, Kind::IpAddress, u"1.2.3"_s, T::kNotIpAddress);
    row(u"IP地址"_s, Kind::IpAddress, u"01.2.3.4"_s, T::kNotIpAddress);
    row(u"域名或IP地址"_s, Kind::DomainOrIp, u"10.0.0.1"_s, "");
    row(u"域名或IP地址"_s, Kind::DomainOrIp, u"mysite.net"_s, "");
    row(u"域名或IP地址"_s, Kind::DomainOrIp, u"localhost"_s, T::kNotDomainOrIp);
    row(u"端口号"_s, Kind::Port, u"65535"_s, "");
    row(u"新SSH端口号"_s, Kind::Port, u"1"_s, "");
    row(u"端口号"_s, Kind::Port, u"0"_s, T::kNotPort);
    row(u"端口号"_s, Kind::Port, u"65536"_s, T::kNotPort);
    row(u"端口号"_s, Kind::Port, u"022"_s, T::kNotPort);
    row(u"端口号"_s, Kind::Port, u"99999999999999999999"_s, T::kNotPort);
    row(u"端口号"_s, Kind::Port, u"8000:8100"_s, T::kNotPort);
    row(u"端口号"_s, Kind::PortRange, u"8000:8100"_s, "", ufw);
    row(u"端口号"_s, Kind::PortRange, u"443"_s, "", ufw);
    row(u"端口号"_s, Kind::PortRange, u"8100:8000"_s, T::kNotPortRange, ufw);
    row(u"端口号"_s, Kind::PortRange, u"8000:"_s, T::kNotPortRange, ufw);
    row(u"端口号"_s, Kind::PortRange, u"8000-8100"_s, T::kNotPortRange, ufw);
    row(u"用户名"_s, Kind::UserName, u"alice_2-b"_s, "");
    row(u"用户名"_s, Kind::UserName, u"smb$"_s, "");
    row(u"用户组"_s, Kind::UserName, u"Alice"_s, T::kNotUserName);
    row(u"用户名"_s, Kind::UserName, u"2alice"_s, T::kNotUserName);
    row(u"用户名"_s, Kind::UserName, u"john.doe"_s, T::kNotUserName);
    row(u"用户名"_s, Kind::UserName, QString(33, u'a'), T::kNotUserName);
    row(u"用户名"_s, Kind::MySqlUserName, u"john.doe"_s, "", sql);
    row(u"用户名"_s, Kind::MySqlUserName, u"a'b"_s, T::kNotMySqlUserName, sql);
    row(u"用户名"_s, Kind::MySqlUserName, QString(33, u'a'), T::kNotMySqlUserName, sql);
    row(u"数据库名"_s, Kind::DatabaseName, u"blog_db$1"_s, "");
    row(u"数据库名"_s, Kind::DatabaseName, u"blog-db"_s, "");
    row(u"数据库名"_s, Kind::DatabaseName, u"2024"_s, T::kNotDatabaseName);
    row(u"数据库名"_s, Kind::DatabaseName, u"blog`db"_s, T::kNotDatabaseName);
    row(u"数据库名"_s, Kind::DatabaseName, QString(65, u'a'), T::kNotDatabaseName);
    row(u"网站目录"_s, Kind::SiteFolder, u"/var/www/my blog"_s, "");
    row(u"网站目录"_s, Kind::SiteFolder, u"www/rel"_s, T::kNotSiteFolder);
    row(u"公钥内容"_s, Kind::PublicKey, u"ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIHRvdmFudQ alice@laptop"_s, "");
    row(u"公钥内容"_s, Kind::PublicKey, u"-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXk\n-----END OPENSSH PRIVATE KEY-----"_s,
        T::kPrivateKeyGiven);
    row(u"公钥内容"_s, Kind::PublicKey, u"AAAAC3NzaC1lZDI1NTE5"_s, T::kNotPublicKey);
    row(u"命令"_s, Kind::Command, u"python3 app.py"_s, "");
    row(u"执行命令的目录"_s, Kind::Any, u"anything at all"_s, "");
}

void PlaceholdersTest::kinds()
{
    QFETCH(QString, word);
    QFETCH(ValueKind::Setting, setting);
    QFETCH(Kind, kind);
    QFETCH(QString, value);
    QFETCH(QString, why);
    QCOMPARE(ValueKind::kindOf(word, setting), kind);
    QCOMPARE(ValueKind::check(kind, value).error(), why);
}

// A value where it stands: how the box shows it, what 复制 takes (the
// placeholder in place of a value that would leave its place), and why the
// last place of it is marked.
void PlaceholdersTest::valuesThatLeaveTheirPlace_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("why");
    namespace T = PlaceholderTexts;
    const QString control = QString::fromUtf8(T::kControlCharacter);
    const QString doc = u"cat > f <<'EOF'\n<内容>\nEOF"_s;
    const auto row = [](const char *name, const QString &command, const QString &value, const QString &shown,
                        const QString &copied, const QString &why) {
        QTest::newRow(name) << command << value << shown << copied << why;
    };
    row("interrupt", u"ls <目录>"_s, u"a\x03 touch /tmp/P #"_s, u"ls 'a\u2403 touch /tmp/P #'"_s, u"ls <目录>"_s, control);
    row("end of a bracketed paste", u"echo '<关键字>'"_s, u"x\x1b[201~\x15y"_s, u"echo 'x\u241b[201~\u2415y'"_s,
        u"echo '<关键字>'"_s, control);
    row("carriage return in double quotes", u"echo \"<关键字>\""_s, u"a\rb"_s, u"echo \"a\u240db\""_s, u"echo \"<关键字>\""_s, control);
    row("delete", u"ls <目录>"_s, u"a\x7f"_s, u"ls 'a\u2421'"_s, u"ls <目录>"_s, control);
    row("C1 next line", u"ls <目录>"_s, u"a\u0085b"_s, u"ls 'a\uFFFDb'"_s, u"ls <目录>"_s, control);
    row("tab in a word", u"ls <目录>"_s, u"a\tb"_s, u"ls 'a\u2409b'"_s, u"ls <目录>"_s, control);
    row("tab in a here-document", doc, u"a\tb"_s, u"cat > f <<'EOF'\na\u2409b\nEOF"_s, u"cat > f <<'EOF'\na\tb\nEOF"_s, QString());
    row("line break in a here-document", doc, u"a\nEOF\nrm x"_s, u"cat > f <<'EOF'\na\nEOF\nrm x\nEOF"_s, doc,
        QString::fromUtf8(T::kLineBreakInHereDoc));
    row("the end of the here-document", doc, u"EOF"_s, u"cat > f <<'EOF'\nEOF\nEOF"_s, doc, QString::fromUtf8(T::kMovesTheRest));
    row("line break in a word", u"ls <目录>"_s, u"a\nb"_s, u"ls 'a\nb'"_s, u"ls <目录>"_s, QString::fromUtf8(T::kLineBreakInValue));
    row("line break in a command", u"nohup <命令> &"_s, u"ls\nrm x"_s, u"nohup ls\nrm x &"_s, u"nohup <命令> &"_s,
        QString::fromUtf8(T::kLineBreakInCommand));
    row("number in arithmetic", u"echo $(( <编号> + 1 ))"_s, u"41"_s, u"echo $(( 41 + 1 ))"_s, u"echo $(( 41 + 1 ))"_s, QString());
    row("code in arithmetic", u"echo $(( <编号> + 1 ))"_s, u"a[$(id)]"_s, u"echo $(( a[$(id)] + 1 ))"_s,
        u"echo $(( <编号> + 1 ))"_s, QString::fromUtf8(T::kNotNumberInArithmetic));
    row("after a shift in arithmetic", u"n=1; echo $(( 8 << \"$n\" ))\nls <目录>"_s, u"$(pwn) x"_s,
        u"n=1; echo $(( 8 << \"$n\" ))\nls '$(pwn) x'"_s, u"n=1; echo $(( 8 << \"$n\" ))\nls '$(pwn) x'"_s, QString());
    row("in double quotes inside a substitution in double quotes", u"echo \"$(ls -- \"<目录>\")\""_s, u"$(pwn)"_s,
        u"echo \"$(ls -- \"\"'$(pwn)'\"\")\""_s, u"echo \"$(ls -- \"\"'$(pwn)'\"\")\""_s, QString());
    row("a word inside a substitution in double quotes", u"echo \"$(ls -- <目录>)\""_s, u"$(pwn)"_s,
        u"echo \"$(ls -- '$(pwn)')\""_s, u"echo \"$(ls -- '$(pwn)')\""_s, QString());
    row("backquotes", u"echo `ls <目录>`"_s, u"a"_s, u"echo `ls a`"_s, u"echo `ls <目录>`"_s, QString::fromUtf8(T::kUnsurePlace));
    row("after a case inside a substitution", u"x=$(case a in a) ls <目录>;; esac)"_s, u"a"_s,
        u"x=$(case a in a) ls a;; esac)"_s, u"x=$(case a in a) ls <目录>;; esac)"_s, QString::fromUtf8(T::kUnsurePlace));
    row("www. added by the command", u"certbot -d <域名> -d www.<域名>"_s, u"www.a.com"_s, u"certbot -d www.a.com -d www.www.a.com"_s,
        u"certbot -d www.a.com -d www.www.a.com"_s, QString::fromUtf8(T::kWwwAdded));
    row("a range for ufw", u"ufw allow <端口号>/tcp"_s, u"8000:8100"_s, u"ufw allow 8000:8100/tcp"_s, u"ufw allow 8000:8100/tcp"_s,
        QString());
    row("no range for nc", u"nc -zv host <端口号>"_s, u"8000:8100"_s, u"nc -zv host 8000:8100"_s, u"nc -zv host 8000:8100"_s,
        QString::fromUtf8(T::kNotPort));
    const QString account = u"user='<用户名>'\nmysql <<SQL\nDROP USER '$user'@'localhost';\nSQL"_s;
    row("a MySQL account", account, u"john.doe"_s, QString(account).replace(u"<用户名>"_s, u"john.doe"_s),
        QString(account).replace(u"<用户名>"_s, u"john.doe"_s), QString());
}

void PlaceholdersTest::valuesThatLeaveTheirPlace()
{
    QFETCH(QString, command);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, copied);
    QFETCH(QString, why);
    CommandFill fill(command);
    const QString word = fill.places().first().word;
    fill.setValue(word, value);
    QCOMPARE(fill.text(), shown);
    const CommandFill::Copy copy = fill.copy();
    QCOMPARE(copy.text, copied);
    QCOMPARE(fill.places().last().problems.join(u'\n'), why);
    QCOMPARE(copy.notice.isEmpty(), !copied.contains(u'<' + word + u'>'));
}

void PlaceholdersTest::fillEveryPlace()
{
    CommandFill fill(u"mkdir -p <网站目录>\ncat > /etc/apache2/sites-available/<域名>.conf <<'EOF'\n<VirtualHost *:80>\n"
                     "    ServerName <域名>\n    <Directory <网站目录>>\n</VirtualHost>\nEOF\n"
                     "a2ensite <域名>.conf && echo '<域名>' \"/root/<域名>.log\""_s);
    QCOMPARE(fill.places().size(), 7);
    QCOMPARE(fill.text().mid(fill.places().at(0).begin, fill.places().at(0).length), u"<网站目录>"_s);

    fill.setValue(u"域名"_s, u"blog.mysite.cn"_s);
    fill.setValue(u"网站目录"_s, u"/var/www/it's mine"_s);
    QCOMPARE(fill.text(), u"mkdir -p '/var/www/it'\\''s mine'\ncat > /etc/apache2/sites-available/blog.mysite.cn.conf <<'EOF'\n"
                          "<VirtualHost *:80>\n    ServerName blog.mysite.cn\n    <Directory /var/www/it's mine>\n</VirtualHost>\nEOF\n"
                          "a2ensite blog.mysite.cn.conf && echo 'blog.mysite.cn' \"/root/blog.mysite.cn.log\""_s);
    for (const CommandFill::Place &place : fill.places())
        QVERIFY2(place.filled && place.problems.isEmpty(), qPrintable(place.word));

    // A value that does not fit, or would be read as an option, is marked where it stands.
    fill.setValue(u"域名"_s, u"-x"_s);
    QCOMPARE(fill.places().at(1).problems.size(), 1); // inside a word: not a domain
    QCOMPARE(fill.places().at(4).problems.size(), 2); // a word of its own: and an option
    QCOMPARE(fill.places().at(5).problems.size(), 2); // a quoted word of its own
    QCOMPARE(fill.places().at(6).problems.size(), 1);
    fill.setValue(u"网站目录"_s, u"/srv/a\nb"_s);
    QCOMPARE(fill.places().at(0).problems.size(), 1); // a line break in a word
    QCOMPARE(fill.places().at(3).problems.size(), 1); // a line break in the here-document
    QVERIFY(fill.tooltipOf(3).contains(u"不能换行"_s));

    // The next placeholder is the first place of the next one, round the end.
    QCOMPARE(fill.nextPlace(0, true), 0);
    QCOMPARE(fill.nextPlace(fill.places().at(0).end(), true), 1);
    QCOMPARE(fill.nextPlace(fill.places().at(1).end(), true), 0);
    QCOMPARE(fill.nextPlace(0, false), 1);
}

void PlaceholdersTest::typingIntoPlaces()
{
    CommandFill fill(u"chown <用户名>: ~<用户名>/.ssh && echo <用户名>"_s);
    const auto typeAt = [&fill](qsizetype at, const QString &text, int into) { return fill.edit(at, 0, text, into); };
    // Typing over the whole placeholder fills every place of it.
    CommandFill::Edited edited = fill.edit(fill.places().at(1).begin, fill.places().at(1).length, u"a"_s, -1);
    QCOMPARE(edited.place, 1);
    edited = typeAt(edited.caret, u"l i"_s, edited.place);
    QCOMPARE(fill.text(), u"chown 'al i': ~'al i'/.ssh && echo 'al i'"_s);
    QCOMPARE(edited.caret, fill.places().at(1).end());
    // Backspace at the end takes the value's last character, not its quote.
    edited = fill.edit(edited.caret - 1, 1, QString(), edited.place);
    edited = fill.edit(edited.caret - 1, 1, QString(), edited.place);
    QCOMPARE(fill.text(), u"chown al: ~al/.ssh && echo al"_s);
    // Text typed beside a place the user is not typing into is the command's own.
    edited = typeAt(fill.places().at(2).end(), u" -l"_s, -1);
    QCOMPARE(fill.text(), u"chown al: ~al/.ssh && echo al -l"_s);
    QCOMPARE(fill.values().value(u"用户名"_s), u"al"_s);
    // A quote typed into the command's own text changes where the places stand.
    typeAt(fill.places().at(2).begin, u"'"_s, -1);
    typeAt(fill.places().at(2).end(), u"'"_s, -1);
    fill.setValue(u"用户名"_s, u"a b"_s);
    QCOMPARE(fill.text(), u"chown 'a b': ~'a b'/.ssh && echo 'a b' -l"_s);
    // Emptying a value shows the placeholder again.
    fill.setValue(u"用户名"_s, QString());
    QCOMPARE(fill.text(), u"chown <用户名>: ~<用户名>/.ssh && echo '<用户名>' -l"_s);
    // An edit across places makes the text a new command, its values plain text.
    fill.setValue(u"用户名"_s, u"bob"_s);
    fill.edit(0, fill.places().at(1).end(), u"ls"_s, -1);
    QCOMPARE(fill.text(), u"ls/.ssh && echo 'bob' -l"_s);
    QVERIFY(fill.places().isEmpty() && fill.values().isEmpty());

    // A change reported wider than it is, as the box reports an input
    // method's whole line: only what differs counts, and a placeholder it
    // changes is replaced whole.
    CommandFill wide(u"echo '<目录> <域名>' && mkdir <目录>"_s);
    const QString line = wide.text();
    wide.edit(0, line.size(), line, -1);
    QCOMPARE(wide.text(), line);
    QCOMPARE(wide.places().size(), 3);
    wide.edit(0, line.size(), QString(line).replace(6, 4, u"<b"_s), -1);
    QCOMPARE(wide.text(), u"echo '<b <域名>' && mkdir '<b'"_s);
}

QTEST_GUILESS_MAIN(PlaceholdersTest)
#include "test_placeholders.moc"
