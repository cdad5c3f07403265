#include "Orrenby/Platform/Net/URL.hpp"

#include "Orrenby/Platform/Objects/Describe.hpp"
#include <gmock/gmock.h>
#include <map>
#include <string>
#include <unordered_set>

using namespace orrenby;

TEST(URL, HasTheParts)
{
    //! [Reading a URL]
    const auto url = URL::make("https://anna:secret@example.com:8080/herons/young%20ones?page=2&sort#top");

    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->user(), "anna");
    EXPECT_EQ(url->password(), "secret");
    EXPECT_EQ(url->host(), "example.com");
    EXPECT_EQ(url->port(), 8080);
    EXPECT_EQ(url->path(), "/herons/young%20ones");
    EXPECT_EQ(url->query(), "page=2&sort");
    EXPECT_EQ(url->fragment(), "top");
    //! [Reading a URL]
}

TEST(URL, LacksThePartsThatAreNotWritten)
{
    const auto url = *URL::make("a");

    EXPECT_EQ(url.scheme(), std::nullopt);
    EXPECT_EQ(url.user(), std::nullopt);
    EXPECT_EQ(url.password(), std::nullopt);
    EXPECT_EQ(url.host(), std::nullopt);
    EXPECT_EQ(url.port(), std::nullopt);
    EXPECT_EQ(url.path(), "a");
    EXPECT_EQ(url.query(), std::nullopt);
    EXPECT_EQ(url.fragment(), std::nullopt);
}

TEST(URL, TellsAnEmptyPartFromAMissingOne)
{
    const auto url = *URL::make("file://:@:/?#");

    EXPECT_EQ(url.user(), "");
    EXPECT_EQ(url.password(), "");
    EXPECT_EQ(url.host(), "");
    EXPECT_EQ(url.port(), std::nullopt);
    EXPECT_EQ(url.query(), "");
    EXPECT_EQ(url.fragment(), "");
}

TEST(URL, KeepsTheTextAsItIs)
{
    for (const auto* text : {"HTTP://EXAMPLE.com:080/a/../b/./c", "http://a/%7e%7E", "http://a", "http://a/"})
        EXPECT_EQ(URL::make(text)->absoluteString(), text);
}

TEST(URL, MayBeEmpty)
{
    const auto url = URL::make("");

    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), "");
    EXPECT_EQ(url->path(), "");
}

TEST(URL, ReadsAddressesOfVersion6WithoutTheirBrackets)
{
    EXPECT_EQ(URL::make("http://[2001:db8::7]:81/")->host(), "2001:db8::7");
    EXPECT_EQ(URL::make("http://[2001:db8::7]:81/")->port(), 81);
    EXPECT_EQ(URL::make("http://[::1]")->host(), "::1");
    EXPECT_EQ(URL::make("http://[::1]")->port(), std::nullopt);
}

TEST(URL, HasNoPortBeyond16Bits)
{
    EXPECT_EQ(URL::make("http://a:65535/")->port(), 65535);
    EXPECT_EQ(URL::make("http://a:65536/")->port(), std::nullopt);
    EXPECT_EQ(URL::make("http://a:99999999999999999999999/")->port(), std::nullopt);
    EXPECT_EQ(URL::make("http://a:00080/")->port(), 80);
}

TEST(URL, EndsTheAuthorityAtTheFirstSlashQuestionMarkOrHash)
{
    EXPECT_EQ(URL::make("http://a?b@c:1/d")->host(), "a");
    EXPECT_EQ(URL::make("http://a#b@c:1/d")->host(), "a");
    EXPECT_EQ(URL::make("http://a/b@c:1")->host(), "a");
    EXPECT_EQ(URL::make("//a/b")->host(), "a");
    EXPECT_EQ(URL::make("//a/b")->scheme(), std::nullopt);
}

TEST(URL, ReadsColonsBehindASlashAsPartOfThePath)
{
    EXPECT_EQ(URL::make("a/b:c")->scheme(), std::nullopt);
    EXPECT_EQ(URL::make("a/b:c")->path(), "a/b:c");
    EXPECT_EQ(URL::make("a?b:c")->scheme(), std::nullopt);
    EXPECT_EQ(URL::make("mailto:a@b.co")->path(), "a@b.co");
}

TEST(URL, RefusesIllegalCharacters)
{
    for (const auto* text : {"a b", " http://a", "http://a ", "http://a/\n", "http://ä/", "http://a/é", "<a>",
             "a\"b", "a\\b", "a^b", "a`b", "{a}", "a|b", "http://a/\x7F"})
        EXPECT_EQ(URL::make(text), std::nullopt) << text;
    EXPECT_EQ(URL::make(std::string_view("a\0b", 3)), std::nullopt);
}

TEST(URL, RefusesWhatTheGrammarDoes)
{
    for (const auto* text : {"http://a/%", "http://a/%4", "http://a/%4G", ":a", "1a:b", "a:b@c#d#e",
             "http://[::1", "http://[::1:2:3:4:5:6:7:8]", "http://[a]/", "http://a[b]/", "/a[b]",
             "http://a:b/", "http://a:1:2/", "http://a@b@c/", "http://[/", "http://[::1]a/", "http://[]/",
             "http://[v.a]/", "http://[v1.]/", "http://[::1%25eth0]/", "//a:b", "a@b:c"})
        EXPECT_EQ(URL::make(text), std::nullopt) << text;
}

TEST(URL, ResolvesAgainstAnother)
{
    //! [Resolving a relative URL]
    const auto page = "https://example.com/herons/list?page=2"_url;

    EXPECT_EQ(URL::make("young/7.jpg", page)->absoluteString(), "https://example.com/herons/young/7.jpg");
    EXPECT_EQ(URL::make("../owls/", page)->absoluteString(), "https://example.com/owls/");
    EXPECT_EQ(URL::make("?page=3", page)->absoluteString(), "https://example.com/herons/list?page=3");
    EXPECT_EQ(URL::make("mailto:a@b.co", page)->absoluteString(), "mailto:a@b.co");
    //! [Resolving a relative URL]
}

TEST(URL, ComparesOrdersAndHashesByItsText)
{
    const auto set = std::unordered_set<URL>{"http://a"_url, "http://a/"_url, *URL::make("http://a")};
    const auto map = std::map<URL, int>{{"http://b"_url, 2}, {"http://a"_url, 1}};

    EXPECT_EQ(set.size(), 2u);
    EXPECT_NE("http://a"_url, "HTTP://a"_url);
    EXPECT_EQ(map.begin()->second, 1);
}

TEST(URL, DescribesItself)
{
    EXPECT_EQ(describe("http://a"_url), "http://a");
    EXPECT_EQ(debugDescribe("http://a"_url), "URL(http://a)");
}

TEST(URLDeathTest, EndsTheProcessForALiteralThatIsNone)
{
    EXPECT_DEATH("http://a b"_url, "Fatal error: No URL: http://a b: file Platform/Net/URL, line 61");
}
