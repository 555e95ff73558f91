// What the program's pages may do, decided without a window: which
// addresses a page may request, which files are pictures, when a new window
// opens, where the content policy goes in a page, and the web engine's
// switches.
#include "desk/PagePolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The scheme is compared as a whole and without regard to case: ORDOVELL passes, while ordovellx,
// xordovell and ordovell.evil do not. A blob: or view-source: address wrapped around one of the
// program's own counts by its outer scheme and is refused, and so is a text with no scheme or an
// empty one.
TEST(PagePolicy, OnlyTheProgramsSchemeAndDataMayBeRequested) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"ordovell://pane-3/page-7", true},
        {"ORDOVELL://picture/pane-3/home/a/STAMP.PNG", true},
        {"data:image/png;base64,iVBORw0KGgo=", true},
        {"DATA:text/plain,x", true},
        {"file:///etc/passwd", false},
        {"file:///root/.config/Quorvane/Ordovell.token", false},
        {"http://127.0.0.1:8080/beacon", false},
        {"https://example.org/a.css", false},
        {"ws://127.0.0.1:8080/", false},
        {"wss://example.org/", false},
        {"ftp://example.org/x", false},
        {"blob:ordovell://pane-3/0b6f", false},
        {"filesystem:ordovell://pane-3/temporary/x", false},
        {"javascript:alert(1)", false},
        {"about:blank", false},
        {"qrc:/x", false},
        {"chrome://settings", false},
        {"view-source:ordovell://pane-3/page-7", false},
        {"ordovellx://pane-3/", false},
        {"xordovell://pane-3/", false},
        {"ordovell.evil://pane-3/", false},
        {"//example.org/x", false},
        {"/etc/passwd", false},
        {"", false},
        {":ordovell", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MayRequest(c.url), c.allowed) << c.url;
}

// The start of the content decides, and a partial match gives an empty type: a PNG signature cut
// after six bytes, or "BM" followed by text, is no picture.
TEST(PagePolicy, APictureIsKnownByItsFirstBytes) {
    // The length is given because the bytes hold zeros, at which a plain literal would end. The
    // JPEG and GIF89a rows have no length and do end there, so the JPEG row hands over just four
    // bytes.
    std::string bmp("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00", 18);
    std::string oddBmp = bmp;
    oddBmp[14] = 0x29;
    const struct {
        std::string head;
        const char* type;
    } cases[] = {
        {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "image/png"},
        {"\xFF\xD8\xFF\xE0\0\x10JFIF", "image/jpeg"},
        {"GIF89a\x01\0\x01\0", "image/gif"},
        {"GIF87a", "image/gif"},
        {bmp, "image/bmp"},
        {oddBmp, ""},
        {"BM and then some text", ""},
        {"0123456789abcdef0123456789abcdef01234567\n", ""},  // an API token
        {"root:x:0:0:root:/root:/bin/bash", ""},
        {"\x89PNG\r\n", ""},
        {"<svg xmlns='http://www.w3.org/2000/svg' onload='x()'/>", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureType(c.head), c.type) << c.head;
}

// Both conditions must hold: a click, and http, https or mailto in either letter case. The same
// three schemes without a click open nothing, and ordovell does not open even when clicked.
TEST(PagePolicy, ANewWindowOpensOnlyForAClickOnAWebOrMailAddress) {
    const struct {
        bool clicked;
        const char* scheme;
        bool opens;
    } cases[] = {
        {true, "http", true},     {true, "https", true},     {true, "mailto", true},   {true, "HTTPS", true},
        {false, "http", false},   {false, "https", false},   {false, "mailto", false}, {true, "file", false},
        {true, "ordovell", false}, {true, "javascript", false}, {true, "data", false},   {true, "", false},
        {true, "ftp", false},     {true, "blob", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MayOpenWindow(c.clicked, c.scheme), c.opens) << c.scheme << c.clicked;
}

// The meta element goes right behind a doctype that comes first, or else to the very front. Ahead
// of the doctype it would push the page into quirks mode; behind a script it would come too late
// for that script. A byte order mark and blanks before the doctype stay in place, and a doctype
// that follows a script does not count as first.
TEST(PagePolicy, ThePolicyIsTheFirstElementOfThePage) {
    // Built from PageContentPolicy itself, so the rows test the placement and not the wording. The
    // content attribute is double-quoted, so a double quote in the policy would end it early.
    const std::string meta = std::string("<meta http-equiv=\"Content-Security-Policy\" content=\"") +
                             std::string(PageContentPolicy()) + "\">";
    const struct {
        const char* page;
        std::string expected;
    } cases[] = {
        {"<!DOCTYPE html>\n<html><head><script>x()</script>",
         "<!DOCTYPE html>" + meta + "\n<html><head><script>x()</script>"},
        {"\xEF\xBB\xBF  <!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD>",
         "\xEF\xBB\xBF  <!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">" + meta + "\n<HTML><HEAD>"},
        {"<HTML><HEAD><script>x()</script>", meta + "<HTML><HEAD><script>x()</script>"},
        {"<script>x()</script><!DOCTYPE html>", meta + "<script>x()</script><!DOCTYPE html>"},
        {"", meta},
    };
    for (const auto& c : cases) EXPECT_EQ(WithPagePolicy(c.page), c.expected) << c.page;
    // What a page may reach is named, everything else falls to 'none'.
    const std::string_view policy = PageContentPolicy();
    for (const char* part : {"default-src 'none'", "connect-src 'none'", "frame-src 'none'", "object-src 'none'",
                             "form-action 'none'", "base-uri 'none'", "img-src 'self' ordovell://picture data:"})
        EXPECT_NE(policy.find(part), std::string_view::npos) << part;
    // The policy must name neither file addresses nor web ones; searching for "http" covers https
    // as well.
    EXPECT_EQ(policy.find("file:"), std::string_view::npos);
    EXPECT_EQ(policy.find("http"), std::string_view::npos);
}

// The engine's switches keep the user's own, and nothing the user sets turns
// off the ones that contain the pages: the proxy that leads nowhere, UDP only
// through it, no canvas read back, WebCodecs off.
TEST(PagePolicy, TheEngineSwitchesKeepTheUsersButNotThoseThatUndoThem) {
    const std::vector<std::string> contained = {
        "--force-webrtc-ip-handling-policy=disable_non_proxied_udp", "--proxy-server=http://127.0.0.1:9",
        "--proxy-bypass-list=<-loopback>", "--disable-reading-from-canvas"};
    // Environment switches come before the arguments, and dropped lists the refused ones in that
    // same order, repeats included. A single dash counts like two. Blink feature lists are merged:
    // Foo,Bar and Baz become Foo,Bar,Baz,WebCodecs in one switch. An argument with a blank is
    // wrapped whole in quotes so that it stays one switch, and one with an unpaired quote is
    // dropped, since it would swallow what follows.
    const struct {
        const char* environment;
        std::vector<std::string> arguments;
        std::vector<std::string> kept;  // in this order, before the program's own
        std::string blinkOff;
        std::vector<std::string> dropped;
    } cases[] = {
        {"", {}, {}, "WebCodecs", {}},
        {"--disable-gpu", {}, {"--disable-gpu"}, "WebCodecs", {}},
        {"  --disable-gpu\t--lang=ru  ",
         {"--enable-logging"},
         {"--disable-gpu", "--lang=ru", "--enable-logging"},
         "WebCodecs",
         {}},
        {"--no-proxy-server --disable-gpu -proxy-server=direct:// --proxy-bypass-list=* --proxy-pac-url=http://x/p",
         {"--proxy-auto-detect", "--force-webrtc-ip-handling-policy=default", "--no-proxy-server"},
         {"--disable-gpu"},
         "WebCodecs",
         {"--no-proxy-server", "-proxy-server=direct://", "--proxy-bypass-list=*", "--proxy-pac-url=http://x/p",
          "--proxy-auto-detect", "--force-webrtc-ip-handling-policy=default", "--no-proxy-server"}},
        {"--disable-blink-features=Foo,Bar --disable-gpu", {"--disable-blink-features=Baz"}, {"--disable-gpu"},
         "Foo,Bar,Baz,WebCodecs", {}},
        {"--user-agent=\"Ordovell Test\" --disable-gpu", {"--user-data-dir=/tmp/a b", "--x=\"y"},
         {"--user-agent=\"Ordovell Test\"", "--disable-gpu", "\"--user-data-dir=/tmp/a b\""},
         "WebCodecs",
         {"--x=\"y"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> dropped;
        const std::string switches = EngineSwitches(c.environment, c.arguments, &dropped);
        EXPECT_EQ(dropped, c.dropped) << c.environment;
        // Split as the engine splits the variable: blanks, but not inside quotes.
        std::vector<std::string> got;
        std::string run;
        bool quoted = false;
        // The blank added at the end closes the last run, which would otherwise not be stored.
        // Quotes stay in the run, as the expected rows have them. Only a space separates here, so
        // the tab in the third row has to come out as a space.
        for (const char ch : switches + " ") {
            if (ch == '"') quoted = !quoted;
            if (ch == ' ' && !quoted) {
                if (!run.empty()) got.push_back(run);
                run.clear();
            } else {
                run += ch;
            }
        }
        std::vector<std::string> expected = c.kept;
        expected.insert(expected.end(), contained.begin(), contained.end());
        // The merged switch comes last, and WebCodecs stands at its end whatever the user listed.
        expected.push_back("--disable-blink-features=" + c.blinkOff);
        EXPECT_EQ(got, expected) << c.environment;
    }
}
