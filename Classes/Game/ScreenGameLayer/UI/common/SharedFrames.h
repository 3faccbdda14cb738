#pragma once

// The pictures that several screens use.
namespace pipwall {

/// The water mage leaning on a box that fills the picture's lower half.
inline constexpr char MAGE_BOX_FRAME[] = "tishikuang_shuifashi.png";
/// Of a message in that box.
inline constexpr float MAGE_BOX_TEXT_SIZE = 47.249996f;

inline constexpr char CLOSE_BUTTON[] = "tongyong_guanbianniu.png";
inline constexpr char CONFIRM_BUTTON[] = "sureBtn.png";
inline constexpr char RED_POINT[] = "tongyong_tishihongdian.png";
inline constexpr char SELECT_FRAME[] = "shaizi_xuanzhongkuang.png";

} // namespace pipwall
