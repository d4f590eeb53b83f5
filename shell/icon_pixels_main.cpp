// velmora-icon-pixels: run when velmora is built, it reads the window icon's PNG renderings and writes their
// pixels as C++ arrays (shell/window_icon.cpp includes them), premultiplied 32-bit ARGB, the form in which
// Qt paints and hands an icon to the window system. velmora then sets its icon from those arrays as they
// are, without decoding a PNG and so without loading the PNG and zlib libraries' code.
//
//     velmora-icon-pixels OUTPUT PNG...
//
// Each PNG must be square. Exits 1 when one cannot be read or the output cannot be written.

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "velmora-icon-pixels: %s\n", what.c_str());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) fail("usage: velmora-icon-pixels OUTPUT PNG...");
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) fail(std::string("cannot write ") + argv[1]);
    std::fprintf(out, "// Written by velmora-icon-pixels from the icon's PNG renderings when velmora is built.\n");
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) fail(std::string("cannot read ") + argv[i]);
        if (image.width() != image.height()) fail(std::string(argv[i]) + " is not square");
        const int size = image.width();
        sizes.push_back(size);
        std::fprintf(out, "constexpr std::uint32_t pixels%d[] = {", size);
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                std::fprintf(out, "%s0x%08x,", (y * size + x) % 8 == 0 ? "\n    " : " ", line[x]);
            }
        }
        std::fprintf(out, "\n};\n");
    }
    std::fprintf(out, "constexpr IconRendering renderings[] = {");
    for (int size : sizes) std::fprintf(out, "{%d, pixels%d}, ", size, size);
    std::fprintf(out, "};\n");
    if (std::fclose(out) != 0) fail(std::string("cannot write ") + argv[1]);
    return 0;
}
