#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/engine/Stage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

// What the engine holds, read from the process's resident memory. The sanitizers' allocator keeps freed memory
// back for a while, so there these tests would measure it instead.

namespace trove {
namespace {

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(Memory, APictureFromAFileIsHeldOnceInGlAndNotAgainBesideIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers keep freed memory";
#endif
    Stage stage;
    constexpr int kSide = 2048;
    constexpr long kBytes = long(kSide) * kSide * 4;
    stage.putPicture("big.png", {kSide, kSide}, [](int x, int y) { return 0xff0000ffu | std::uint32_t(x ^ y) << 8; });
    stage.frame();
    const long before = residentBytes();
    ASSERT_NE(stage.engine->getTextures().getTexture("big.png"), nullptr);
    EXPECT_LT(residentBytes() - before, kBytes * 3 / 2) << "a picture of " << kBytes / 1048576 << " MB";
}

TEST(Memory, FramesOffscreenDoNotPileUpInTheDriver) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers keep freed memory";
#endif
    Stage stage;
    stage.putPicture("tile.png", {40, 40}, 0xff0000ff);
    for (int i = 0; i < 500; ++i) {
        auto* sprite = create<Sprite>("tile.png");
        sprite->setPosition(float(i % 24) * 20, float(i / 24) * 40);
        stage.scene().addChild(sprite);
    }
    Node* moved = stage.scene().getChildren().back();
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            moved->setPositionX(frame % 2 == 0 ? 0.0f : 1.0f);
            stage.frame();
        }
    };
    // The driver's pools grow to their size over the first frames.
    play(300);
    const long before = residentBytes();
    play(600);
    EXPECT_LT(residentBytes() - before, 8L << 20) << "600 frames of 500 sprites";
}

} // namespace
} // namespace trove
