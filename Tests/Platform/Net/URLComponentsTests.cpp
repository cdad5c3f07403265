#include "Orrenby/Platform/Net/URLComponents.hpp"

#include "Orrenby/Platform/Objects/Describe.hpp"
#include <gmock/gmock.h>
#include <random>
#include <string>
#include <unordered_set>

using namespace orrenby;
using Items = std::vector<URLQueryItem>;

namespace {

URLComponents components(std::string_view text) { return URLComponents::make(text).value(); }

} // namespace

TEST(URLComponents, ChangesAQuery)
{
    //! [Changing a query]
    auto parts = URLComponents("https://example.com/herons?page=2#top"_url);
    auto items = parts.queryItems().value();
    items.push_back({"name", "Ardea & friends"});
    items.push_back({"sorted"});
    parts.setQueryItems(items);

    EXPECT_EQ(parts.string(), "https://example.com/herons?page=2&name=Ardea%20%26%20friends&sorted#top");
    //! [Changing a query]
}

TEST(URLComponents, DecodesTheParts)
{
    const auto parts = components("http://a%40b:c%3Ad@caf%C3%A9:81/x%2Fy%20z?q%26=%C3%A9#f%23");

    EXPECT_EQ(parts.scheme(), "http");
    EXPECT_EQ(parts.user(), "a@b");
    EXPECT_EQ(parts.password(), "c:d");
    EXPECT_EQ(parts.host(), "café");
    EXPECT_EQ(parts.port(), 81);
    EXPECT_EQ(parts.path(), "/x/y z");
    EXPECT_EQ(parts.query(), "q&=é");
    EXPECT_EQ(parts.fragment(), "f#");
}

TEST(URLComponents, ShowsThePartsAsTheyAreWritten)
{
    const auto parts = components("http://a%40b:c%3Ad@caf%C3%A9:81/x%2Fy%20z?q%26=%C3%A9#f%23");

    EXPECT_EQ(parts.percentEncodedUser(), "a%40b");
    EXPECT_EQ(parts.percentEncodedPassword(), "c%3Ad");
    EXPECT_EQ(parts.percentEncodedHost(), "caf%C3%A9");
    EXPECT_EQ(parts.percentEncodedPath(), "/x%2Fy%20z");
    EXPECT_EQ(parts.percentEncodedQuery(), "q%26=%C3%A9");
    EXPECT_EQ(parts.percentEncodedFragment(), "f%23");
}

TEST(URLComponents, AreNotThoseOfATextThatIsNoURL)
{
    EXPECT_EQ(URLComponents::make("http://a b"), std::nullopt);
    EXPECT_EQ(URLComponents::make("%"), std::nullopt);
}

TEST(URLComponents, BuildTheEmptyURLFromNothing)
{
    EXPECT_EQ(URLComponents().string(), "");
    EXPECT_EQ(URLComponents(), components(""));
    EXPECT_EQ(URLComponents().queryItems(), std::nullopt);
}

TEST(URLComponents, BuildBackWhatWasRead)
{
    for (const auto* text : {"", "a", "/", "//a", "http:", "http://", "http://a:", "http://a:080/",
             "http://@a", "http://:@a", "http://u:@a", "?", "#", "?#", "a?&&=&b=#",
             "http://[::1]:80/%7e/..//./", "x:/.//c", "mailto:a@b.co?subject=x", "HTTP://A/B"})
        EXPECT_EQ(components(text).string(), text);
}

TEST(URLComponents, TellNoQueryAnEmptyOneAndAnItemWithoutValueApart)
{
    EXPECT_EQ(components("/a").queryItems(), std::nullopt);
    EXPECT_EQ(components("/a?").queryItems(), Items());
    EXPECT_EQ(components("/a?b").queryItems(), (Items{{"b", std::nullopt}}));
    EXPECT_EQ(components("/a?b=").queryItems(), (Items{{"b", ""}}));
    EXPECT_EQ(components("/a?=").queryItems(), (Items{{"", ""}}));
}

TEST(URLComponents, KeepRepeatedAndEmptyItemsInOrder)
{
    EXPECT_EQ(components("?a=1&b&a=2&&a=1").queryItems(),
        (Items{{"a", "1"}, {"b", std::nullopt}, {"a", "2"}, {"", std::nullopt}, {"a", "1"}}));
}

TEST(URLComponents, SplitItemsAtTheFirstEqualsSignAndDecodeAfterwards)
{
    EXPECT_EQ(components("?a=b=c").queryItems(), (Items{{"a", "b=c"}}));
    EXPECT_EQ(components("?a%3Db=%26+").queryItems(), (Items{{"a=b", "&+"}}));
    EXPECT_EQ(components("?a%3Db=%26+").percentEncodedQueryItems(), (Items{{"a%3Db", "%26+"}}));
}

TEST(URLComponents, EscapeTheItemsThatAreSet)
{
    URLComponents parts;

    parts.setQueryItems(Items{{"a&b=c#d", "e&f=g#h é\n+%"}, {"", ""}, {"/?:@"}});

    EXPECT_EQ(parts.percentEncodedQuery(), "a%26b%3Dc%23d=e%26f%3Dg%23h%20%C3%A9%0A+%25&=&/?:@");
    EXPECT_EQ(parts.queryItems(), (Items{{"a&b=c#d", "e&f=g#h é\n+%"}, {"", ""}, {"/?:@", std::nullopt}}));
}

TEST(URLComponents, RemoveOrEmptyTheQuery)
{
    auto parts = components("/a?b#c");

    parts.setQueryItems(Items());
    EXPECT_EQ(parts.string(), "/a?#c");

    parts.setQueryItems(std::nullopt);
    EXPECT_EQ(parts.string(), "/a#c");
}

TEST(URLComponents, EscapeThePlainPartsThatAreSet)
{
    URLComponents parts;
    parts.setScheme("http");
    parts.setUser("a:b@c");
    parts.setPassword("d:e@/");
    parts.setHost("café.example");
    parts.setPort(8080);
    parts.setPath("/a b?c#d%25/é");
    parts.setQuery("x y#z?&=%");
    parts.setFragment("f g#%");

    EXPECT_EQ(parts.string(),
        "http://a%3Ab%40c:d:e%40%2F@caf%C3%A9.example:8080/a%20b%3Fc%23d%2525/%C3%A9?x%20y%23z?&=%25#f%20g%23%25");
    EXPECT_EQ(parts.user(), "a:b@c");
    EXPECT_EQ(parts.path(), "/a b?c#d%25/é");
    EXPECT_EQ(parts.fragment(), "f g#%");
}

TEST(URLComponents, TakeAnyBytes)
{
    URLComponents parts;

    parts.setPath(std::string_view("\xFF\0", 2));

    EXPECT_EQ(parts.string(), "%FF%00");
    EXPECT_EQ(parts.path(), std::string("\xFF\0", 2));
}

TEST(URLComponents, PutAnAddressOfVersion6IntoBrackets)
{
    URLComponents parts;

    parts.setHost("::1");
    EXPECT_EQ(parts.percentEncodedHost(), "[::1]");
    EXPECT_EQ(parts.host(), "::1");

    parts.setHost("[2001:db8::7]");
    EXPECT_EQ(parts.percentEncodedHost(), "[2001:db8::7]");
}

TEST(URLComponents, EscapeAColonInANameOfAHost)
{
    URLComponents parts;

    parts.setHost("a:b");

    EXPECT_EQ(parts.string(), "//a%3Ab");
}

TEST(URLComponents, RefuseEncodedPartsThatMayNotStandThere)
{
    const auto original = components("http://u:p@h:1/a?b#c");
    auto parts = original;

    EXPECT_FALSE(parts.setScheme(""));
    EXPECT_FALSE(parts.setScheme("1a"));
    EXPECT_FALSE(parts.setScheme("a_b"));
    EXPECT_FALSE(parts.setPercentEncodedUser("a:b"));
    EXPECT_FALSE(parts.setPercentEncodedPassword("a@b"));
    EXPECT_FALSE(parts.setPercentEncodedHost("a:b"));
    EXPECT_FALSE(parts.setPercentEncodedHost("[::g]"));
    EXPECT_FALSE(parts.setPercentEncodedPath("/a?b"));
    EXPECT_FALSE(parts.setPercentEncodedQuery("%4"));
    EXPECT_FALSE(parts.setPercentEncodedFragment("#"));
    EXPECT_EQ(parts, original);
}

TEST(URLComponents, TakeEncodedPartsAsTheyAre)
{
    URLComponents parts;

    EXPECT_TRUE(parts.setScheme("svn+ssh"));
    EXPECT_TRUE(parts.setPercentEncodedUser("a%2f"));
    EXPECT_TRUE(parts.setPercentEncodedPassword("p:p"));
    EXPECT_TRUE(parts.setPercentEncodedHost("[::1]"));
    EXPECT_TRUE(parts.setPercentEncodedPath("/%2F"));
    EXPECT_TRUE(parts.setPercentEncodedQuery("/?=%26"));
    EXPECT_TRUE(parts.setPercentEncodedFragment(""));

    EXPECT_EQ(parts.string(), "svn+ssh://a%2f:p:p@[::1]/%2F?/?=%26#");
}

TEST(URLComponents, RemovePartsThatAreSetToNothing)
{
    auto parts = components("http://u:p@h:1/a?b#c");
    parts.setUser(std::nullopt);
    parts.setPassword(std::nullopt);
    parts.setPort(std::nullopt);
    parts.setQuery(std::nullopt);
    parts.setFragment(std::nullopt);

    EXPECT_EQ(parts.string(), "http://h/a");
    parts.setHost(std::nullopt);
    EXPECT_EQ(parts.string(), "http:/a");
    EXPECT_TRUE(parts.setScheme(std::nullopt));
    EXPECT_EQ(parts.string(), "/a");
}

TEST(URLComponents, PutAUserWithoutHostBeforeAnEmptyOne)
{
    URLComponents parts;

    parts.setPort(80);
    EXPECT_EQ(parts.string(), "//:80");
    parts.setUser("u");
    EXPECT_EQ(parts.string(), "//u@:80");
}

TEST(URLComponents, GiveNothingWhenThePathDoesNotFit)
{
    auto behindHost = components("http://a");
    behindHost.setPath("b");
    EXPECT_EQ(behindHost.string(), std::nullopt);
    EXPECT_EQ(behindHost.url(), std::nullopt);

    auto likeAHost = components("http:");
    likeAHost.setPath("//b");
    EXPECT_EQ(likeAHost.url("http://a"_url), std::nullopt);

    URLComponents likeAScheme;
    likeAScheme.setPath("a:b");
    EXPECT_EQ(likeAScheme.string(), std::nullopt);
    likeAScheme.setPath("./a:b");
    EXPECT_EQ(likeAScheme.string(), "./a:b");
}

TEST(URLComponents, ResolveAgainstABase)
{
    const auto parts = components("../c?d");

    EXPECT_EQ(parts.url(), "../c?d"_url);
    EXPECT_EQ(parts.url("http://h/a/b"_url), "http://h/c?d"_url);
    EXPECT_EQ(parts.url("/a/b"_url), std::nullopt);
}

TEST(URLComponents, KeepAPortThatIsNoNumberOf16Bits)
{
    const auto parts = components("http://a:65536/");

    EXPECT_EQ(parts.port(), std::nullopt);
    EXPECT_EQ(parts.string(), "http://a:65536/");
}

TEST(URLComponents, CompareAndHashByTheirParts)
{
    const auto set = std::unordered_set<URLComponents>{components("/a"), components("/a?"), components("/a")};

    EXPECT_EQ(set.size(), 2u);
    EXPECT_NE(components("/%7e"), components("/~"));
}

TEST(URLComponents, DescribeThemselves)
{
    EXPECT_EQ(describe(components("http://a/b?c")), "http://a/b?c");
    EXPECT_EQ(describe(URLQueryItem{"a", "b c"}), "a=b c");
    EXPECT_EQ(describe(URLQueryItem{"a"}), "a");
    EXPECT_EQ(describe(URLQueryItem{"a", ""}), "a=");
}

TEST(URLQueryItem, HashesEqualOnesAlike)
{
    const auto items = std::unordered_set<URLQueryItem>{{"a", "1"}, {"a", ""}, {"a"}, {"a", "1"}};

    EXPECT_EQ(items.size(), 3u);
}

TEST(URLComponents, ReadBackWhateverIsSet)
{
    const auto seed = std::random_device()();
    std::mt19937 random(seed);
    const auto randomText = [&] {
        std::string text;
        for (auto count = random() % 6; count > 0; --count)
            text += random() % 2 == 0 ? static_cast<char>(random()) : "/:?#@&=%+[]"[random() % 11];
        return text;
    };

    for (int round = 0; round < 20'000; ++round) {
        const auto user = randomText();
        const auto password = randomText();
        const auto host = "h" + randomText();
        const auto path = "/" + randomText();
        const auto fragment = randomText();
        auto items = Items{{"n", randomText()}, {randomText(), std::nullopt}, {randomText(), randomText()}};
        URLComponents parts;
        parts.setUser(user);
        parts.setPassword(password);
        parts.setHost(host);
        parts.setPath(path);
        parts.setQueryItems(items);
        parts.setFragment(fragment);

        const auto url = parts.url();
        ASSERT_TRUE(url) << "seed " << seed;
        const auto read = URLComponents(*url);
        ASSERT_EQ(read, parts) << "seed " << seed;
        ASSERT_EQ(read.user(), user) << "seed " << seed;
        ASSERT_EQ(read.password(), password) << "seed " << seed;
        ASSERT_EQ(read.host(), host) << "seed " << seed;
        ASSERT_EQ(read.path(), path) << "seed " << seed;
        ASSERT_EQ(read.queryItems(), items) << "seed " << seed;
        ASSERT_EQ(read.fragment(), fragment) << "seed " << seed;
    }
}
