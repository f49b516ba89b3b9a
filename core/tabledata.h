// SPDX-License-Identifier: MIT
#pragma once

// The tabulated values of tables 72, 74 and 75 of SNiP II-23-81* and of table D.1 of
// SP 16.13330.2011, each coefficient times 1000, laid out so that the lines read like the printed
// tables. The value lists of tables 72, 74 and 75 are the grid's flat source layout, grouped by
// the node of the second axis: line j holds the N1 values of second-axis node j in ascending
// first-axis order, so value(i, j) is element j * N1 + i of the list. A block comment opens each
// line with its node; a comment above the lines names their columns.
//
// - Table 72 prints lambda down the side and Ry across the top: each line here is one printed
//   column, read from lambda 10 down to 220; the first line is Ry 200 MPa (2050 kgf/cm2).
// - Tables 74 and 75 print m_ef down the side and lambda-bar across the top: each line here is one
//   printed row, read from lambda-bar 0.5 across to 14; the first line is m_ef 0.1.
// - Table D.1 of SP 16.13330.2011 prints lambda-bar down the side and the types of section a, b, c
//   across the top: each line here is one printed row, as in the print, so this one list is not in
//   the grid's layout; tableD1Values, after the lines, is the same list reordered by type.
//
// clang-format would rewrap the lines, so the data stands between clang-format off and on.
// tables.cpp checks the shapes, the monotonicity and the corners at compile time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vornel::data {

// clang-format off

// Slenderness lambda: 10 to 220 in steps of 10.
inline constexpr std::array<double, 22> table72Lambda = {
    10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220,
};

// Design resistance Ry: two variants of the second axis that label the same columns, node j of
// one paired with node j of the other. In MPa: 200 to 640 in steps of 40. In kgf/cm2: the
// table's own paired values, not conversions of the MPa nodes, hence the uneven steps (450 from
// 3650 to 4100 and from 6100 to 6550).
inline constexpr std::array<double, 12> table72RyMpa = {
     200,  240,  280,  320,  360,  400,  440,  480,  520,  560,  600,  640,
};
inline constexpr std::array<double, 12> table72RyKgf = {
    2050, 2450, 2850, 3250, 3650, 4100, 4500, 4900, 5300, 5700, 6100, 6550,
};

// phi * 1000: one line for each Ry column of the printed table, lambda 10 to 220 along it.
inline constexpr std::array<std::int16_t, 22 * 12> table72Values = {
    // lambda:               10   20   30   40   50   60   70   80   90  100  110  120  130  140  150  160  170  180  190  200  210  220
    /* Ry 200 MPa (2050) */ 988, 967, 939, 906, 869, 827, 782, 734, 665, 599, 537, 479, 425, 376, 328, 290, 259, 233, 210, 191, 174, 160,
    /* Ry 240 MPa (2450) */ 987, 962, 931, 894, 852, 805, 754, 686, 612, 542, 478, 419, 364, 315, 276, 244, 218, 196, 177, 161, 147, 135,
    /* Ry 280 MPa (2850) */ 985, 959, 924, 883, 836, 785, 724, 641, 565, 493, 427, 366, 313, 272, 239, 212, 189, 170, 154, 140, 128, 118,
    /* Ry 320 MPa (3250) */ 984, 955, 917, 873, 822, 766, 687, 602, 522, 448, 381, 321, 276, 240, 211, 187, 167, 150, 136, 124, 113, 104,
    /* Ry 360 MPa (3650) */ 983, 952, 911, 863, 809, 749, 654, 566, 483, 408, 338, 287, 247, 215, 189, 167, 150, 135, 122, 111, 102,  94,
    /* Ry 400 MPa (4100) */ 982, 949, 905, 854, 796, 721, 623, 532, 447, 369, 306, 260, 223, 195, 171, 152, 136, 123, 111, 101,  93,  86,
    /* Ry 440 MPa (4500) */ 981, 946, 900, 846, 785, 696, 595, 501, 413, 335, 280, 237, 204, 178, 157, 139, 125, 112, 102,  93,  85,  77,
    /* Ry 480 MPa (4900) */ 980, 943, 895, 839, 775, 672, 568, 471, 380, 309, 258, 219, 189, 164, 145, 129, 115, 104,  94,  86,  79,  73,
    /* Ry 520 MPa (5300) */ 979, 941, 891, 832, 764, 650, 542, 442, 349, 286, 239, 203, 175, 153, 134, 120, 107,  97,  88,  80,  74,  68,
    /* Ry 560 MPa (5700) */ 978, 938, 887, 825, 746, 628, 518, 414, 326, 267, 223, 190, 163, 143, 126, 112, 100,  91,  82,  75,  69,  64,
    /* Ry 600 MPa (6100) */ 977, 936, 883, 820, 729, 608, 494, 386, 305, 250, 209, 178, 153, 134, 118, 105,  94,  85,  77,  71,  65,  60,
    /* Ry 640 MPa (6550) */ 977, 934, 879, 814, 712, 588, 470, 359, 287, 235, 197, 167, 145, 126, 111,  99,  89,  81,  73,  67,  62,  57,
};

// Conditional slenderness lambda-bar, shared by tables 74 and 75.
inline constexpr std::array<double, 21> eccentricLambdaBar = {
    0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 8, 9, 10, 11, 12, 13, 14,
};

// Reduced relative eccentricity m_ef, shared by tables 74 and 75 as the printed tables share it.
inline constexpr std::array<double, 26> eccentricMef = {
    0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 8, 9, 10, 12, 14, 17, 20,
};

// phi_e * 1000 of solid-web members: one line for each m_ef row of the printed table,
// lambda-bar 0.5 to 14 along it.
inline constexpr std::array<std::int16_t, 21 * 26> table74Values = {
    // lambda-bar:  0.5    1  1.5    2  2.5    3  3.5    4  4.5    5  5.5    6  6.5    7    8    9   10   11   12   13   14
    /* m_ef 0.1  */ 967, 925, 875, 813, 742, 667, 587, 505, 418, 354, 302, 258, 223, 194, 152, 122, 100,  83,  69,  62,  52,
    /* m_ef 0.25 */ 922, 854, 804, 742, 672, 597, 522, 447, 382, 326, 280, 244, 213, 186, 146, 117,  97,  79,  67,  61,  49,
    /* m_ef 0.5  */ 850, 778, 716, 653, 587, 520, 455, 394, 342, 295, 256, 223, 196, 173, 138, 112,  93,  77,  64,  54,  49,
    /* m_ef 0.75 */ 782, 711, 647, 587, 526, 465, 408, 356, 310, 273, 240, 210, 185, 163, 133, 107,  91,  76,  63,  53,  48,
    /* m_ef 1    */ 722, 653, 593, 536, 480, 425, 375, 330, 288, 253, 224, 198, 176, 157, 128, 103,  90,  75,  62,  52,  48,
    /* m_ef 1.25 */ 669, 600, 548, 496, 442, 395, 350, 309, 272, 239, 212, 190, 170, 152, 121, 100,  85,  73,  60,  51,  47,
    /* m_ef 1.5  */ 620, 563, 507, 457, 410, 365, 325, 289, 257, 225, 200, 178, 160, 145, 117,  98,  81,  71,  59,  51,  47,
    /* m_ef 1.75 */ 577, 520, 470, 425, 383, 342, 303, 270, 242, 215, 192, 172, 155, 141, 115,  96,  80,  69,  59,  50,  46,
    /* m_ef 2    */ 538, 484, 439, 397, 357, 320, 287, 256, 229, 205, 184, 166, 149, 136, 113,  93,  79,  68,  58,  49,  45,
    /* m_ef 2.5  */ 469, 427, 388, 352, 317, 287, 258, 232, 208, 188, 170, 153, 140, 127, 106,  88,  75,  63,  55,  49,  44,
    /* m_ef 3    */ 417, 382, 347, 315, 287, 260, 233, 212, 192, 175, 158, 145, 132, 121, 100,  85,  72,  62,  54,  48,  43,
    /* m_ef 3.5  */ 370, 341, 312, 286, 262, 238, 216, 197, 178, 162, 148, 137, 125, 115,  95,  82,  70,  61,  53,  48,  43,
    /* m_ef 4    */ 337, 307, 283, 260, 238, 217, 198, 181, 165, 150, 138, 128, 117, 108,  91,  79,  69,  60,  52,  47,  42,
    /* m_ef 4.5  */ 307, 283, 262, 240, 220, 202, 183, 168, 155, 143, 132, 120, 112, 102,  87,  75,  65,  57,  51,  45,  41,
    /* m_ef 5    */ 280, 259, 240, 222, 204, 187, 172, 158, 146, 135, 124, 115, 106,  98,  83,  72,  62,  55,  50,  44,  40,
    /* m_ef 5.5  */ 260, 240, 223, 206, 190, 175, 162, 149, 137, 126, 117, 109, 101,  94,  81,  69,  60,  53,  49,  43,  40,
    /* m_ef 6    */ 237, 225, 207, 193, 178, 166, 153, 140, 130, 120, 112, 104,  97,  91,  78,  66,  59,  52,  48,  42,  39,
    /* m_ef 6.5  */ 222, 209, 195, 182, 168, 156, 145, 135, 125, 117, 108, 100,  94,  87,  76,  65,  58,  51,  47,  41,  39,
    /* m_ef 7    */ 210, 196, 182, 170, 158, 147, 137, 127, 118, 111, 104,  96,  89,  83,  74,  64,  57,  50,  46,  41,  38,
    /* m_ef 8    */ 183, 175, 163, 153, 144, 135, 125, 118, 110, 103,  95,  89,  83,  78,  68,  61,  55,  48,  44,  39,  37,
    /* m_ef 9    */ 164, 157, 148, 138, 130, 123, 115, 108, 101,  95,  89,  84,  80,  74,  65,  58,  52,  46,  42,  38,  36,
    /* m_ef 10   */ 150, 142, 134, 125, 118, 112, 106,  98,  93,  88,  84,  79,  74,  70,  62,  55,  49,  44,  40,  37,  36,
    /* m_ef 12   */ 125, 121, 114, 107, 101,  97,  92,  88,  83,  79,  75,  72,  68,  64,  57,  51,  46,  40,  37,  35,  34,
    /* m_ef 14   */ 106, 103,  99,  94,  90,  86,  82,  78,  75,  72,  69,  66,  62,  59,  53,  48,  43,  38,  35,  33,  32,
    /* m_ef 17   */  90,  86,  82,  79,  76,  73,  69,  66,  64,  62,  60,  57,  54,  52,  47,  43,  39,  35,  32,  30,  29,
    /* m_ef 20   */  77,  74,  70,  67,  65,  63,  60,  57,  55,  53,  51,  49,  47,  45,  41,  38,  35,  32,  29,  27,  26,
};

// phi_e * 1000 of lattice members: one line for each m_ef row of the printed table,
// lambda-bar 0.5 to 14 along it.
inline constexpr std::array<std::int16_t, 21 * 26> table75Values = {
    // lambda-bar:  0.5    1  1.5    2  2.5    3  3.5    4  4.5    5  5.5    6  6.5    7    8    9   10   11   12   13   14
    /* m_ef 0.1  */ 908, 872, 830, 774, 708, 637, 562, 484, 415, 350, 300, 255, 221, 192, 148, 117,  97,  82,  68,  60,  50,
    /* m_ef 0.25 */ 800, 762, 727, 673, 608, 545, 480, 422, 365, 315, 273, 237, 208, 184, 142, 114,  94,  78,  66,  59,  49,
    /* m_ef 0.5  */ 666, 640, 600, 556, 507, 455, 402, 357, 315, 277, 245, 216, 190, 168, 136, 110,  91,  77,  64,  54,  48,
    /* m_ef 0.75 */ 571, 553, 517, 479, 439, 399, 355, 317, 281, 250, 223, 198, 178, 160, 130, 107,  90,  76,  63,  53,  47,
    /* m_ef 1    */ 500, 483, 454, 423, 391, 356, 320, 288, 258, 230, 203, 183, 165, 150, 123, 102,  87,  73,  61,  52,  46,
    /* m_ef 1.25 */ 444, 431, 407, 381, 354, 324, 294, 264, 237, 212, 192, 174, 157, 141, 118,  98,  84,  71,  60,  51,  46,
    /* m_ef 1.5  */ 400, 387, 367, 346, 322, 296, 270, 246, 223, 201, 182, 165, 149, 135, 113,  94,  80,  68,  58,  50,  45,
    /* m_ef 1.75 */ 364, 351, 336, 318, 297, 275, 251, 228, 207, 186, 172, 156, 142, 130, 108,  90,  76,  66,  57,  49,  44,
    /* m_ef 2    */ 333, 328, 311, 293, 274, 255, 235, 215, 196, 178, 163, 149, 137, 125, 105,  87,  73,  64,  56,  49,  43,
    /* m_ef 2.5  */ 286, 280, 271, 255, 238, 222, 206, 191, 176, 161, 147, 135, 124, 114,  97,  82,  70,  60,  54,  48,  43,
    /* m_ef 3    */ 250, 243, 240, 228, 215, 201, 187, 173, 160, 149, 137, 126, 117, 108,  91,  79,  67,  58,  53,  47,  42,
    /* m_ef 3.5  */ 222, 218, 211, 202, 192, 182, 170, 160, 149, 138, 128, 119, 109, 101,  85,  75,  64,  56,  50,  46,  42,
    /* m_ef 4    */ 200, 197, 190, 183, 175, 165, 155, 145, 136, 127, 118, 109, 102,  95,  82,  72,  62,  54,  49,  45,  41,
    /* m_ef 4.5  */ 182, 180, 178, 170, 162, 153, 143, 133, 124, 117, 110, 103,  97,  91,  79,  69,  60,  53,  48,  44,  41,
    /* m_ef 5    */ 167, 165, 163, 156, 148, 138, 130, 124, 116, 108, 102,  97,  92,  87,  77,  67,  58,  52,  47,  44,  40,
    /* m_ef 5.5  */ 154, 151, 149, 143, 136, 130, 123, 118, 110, 104,  98,  93,  88,  83,  73,  64,  56,  50,  45,  42,  39,
    /* m_ef 6    */ 143, 142, 137, 132, 127, 121, 115, 110, 105, 100,  95,  90,  85,  79,  70,  62,  54,  48,  43,  41,  39,
    /* m_ef 6.5  */ 133, 131, 128, 125, 120, 116, 110, 105, 100,  95,  91,  85,  80,  76,  67,  59,  52,  46,  42,  40,  38,
    /* m_ef 7    */ 125, 121, 119, 117, 113, 110, 106, 100,  96,  92,  87,  83,  77,  74,  65,  56,  50,  44,  40,  38,  37,
    /* m_ef 8    */ 111, 109, 108, 106, 103, 100,  96,  93,  89,  86,  81,  77,  72,  68,  60,  53,  47,  43,  39,  37,  36,
    /* m_ef 9    */ 100,  98,  96,  95,  93,  91,  88,  84,  79,  76,  74,  70,  66,  63,  55,  50,  45,  42,  38,  36,  35,
    /* m_ef 10   */  91,  90,  88,  86,  83,  81,  78,  76,  73,  71,  68,  65,  61,  58,  52,  48,  43,  41,  37,  35,  34,
    /* m_ef 12   */  77,  77,  77,  76,  74,  71,  69,  67,  65,  62,  59,  56,  54,  51,  48,  45,  41,  38,  34,  32,  31,
    /* m_ef 14   */  67,  66,  65,  64,  62,  61,  59,  57,  55,  54,  52,  51,  50,  47,  44,  42,  38,  35,  32,  30,  29,
    /* m_ef 17   */  56,  55,  53,  52,  51,  51,  50,  49,  48,  47,  46,  45,  44,  43,  41,  39,  36,  32,  30,  28,  27,
    /* m_ef 20   */  48,  46,  45,  45,  44,  43,  42,  41,  40,  39,  39,  38,  37,  36,  35,  35,  33,  30,  28,  26,  25,
};


// Table D.1 of SP 16.13330.2011 as printed, phi of central compression: phi * 1000 by
// conditional slenderness lambda-bar and the type of section. The printed table runs in two
// halves side by side, lambda-bar 0.4 to 5 and 5.2 to 14; here they stand one under the other.
// From 5.8 on the three types share one value, printed three times and kept so.
inline constexpr std::array<double, 50> tableD1LambdaBar = {
    0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4, 2.6, 2.8, 3, 3.2, 3.4, 3.6, 3.8, 4, 4.2, 4.4, 4.6, 4.8, 5,
    5.2, 5.4, 5.6, 5.8, 6, 6.2, 6.4, 6.6, 6.8, 7, 7.2, 7.4, 7.6, 7.8, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 12.5, 13, 14,
};

// The types of section as the second axis: 0 for a, 1 for b, 2 for c.
inline constexpr std::array<double, 3> sectionTypeNodes = {0, 1, 2};

// phi * 1000: one line for each printed row, the types a, b, c along it. The grid reads the
// values by type (tableD1Values below), so this list is the table as printed, not as stored.
inline constexpr std::array<std::int16_t, 50 * 3> tableD1Rows = {
    // type:                 a    b    c
    /* lambda-bar 0.4  */  999, 998, 992,
    /* lambda-bar 0.6  */  994, 986, 950,
    /* lambda-bar 0.8  */  981, 967, 929,
    /* lambda-bar 1    */  968, 948, 901,
    /* lambda-bar 1.2  */  954, 927, 878,
    /* lambda-bar 1.4  */  938, 905, 842,
    /* lambda-bar 1.6  */  920, 881, 811,
    /* lambda-bar 1.8  */  900, 855, 778,
    /* lambda-bar 2    */  877, 826, 744,
    /* lambda-bar 2.2  */  851, 794, 709,
    /* lambda-bar 2.4  */  820, 760, 672,
    /* lambda-bar 2.6  */  785, 722, 635,
    /* lambda-bar 2.8  */  747, 683, 598,
    /* lambda-bar 3    */  704, 643, 562,
    /* lambda-bar 3.2  */  660, 602, 526,
    /* lambda-bar 3.4  */  615, 562, 492,
    /* lambda-bar 3.6  */  572, 524, 460,
    /* lambda-bar 3.8  */  530, 487, 430,
    /* lambda-bar 4    */  475, 453, 401,
    /* lambda-bar 4.2  */  431, 421, 375,
    /* lambda-bar 4.4  */  393, 392, 351,
    /* lambda-bar 4.6  */  359, 359, 328,
    /* lambda-bar 4.8  */  330, 330, 308,
    /* lambda-bar 5    */  304, 304, 289,
    /* lambda-bar 5.2  */  281, 281, 271,
    /* lambda-bar 5.4  */  261, 261, 255,
    /* lambda-bar 5.6  */  242, 242, 240,
    /* lambda-bar 5.8  */  226, 226, 226,
    /* lambda-bar 6    */  211, 211, 211,
    /* lambda-bar 6.2  */  198, 198, 198,
    /* lambda-bar 6.4  */  186, 186, 186,
    /* lambda-bar 6.6  */  174, 174, 174,
    /* lambda-bar 6.8  */  164, 164, 164,
    /* lambda-bar 7    */  155, 155, 155,
    /* lambda-bar 7.2  */  147, 147, 147,
    /* lambda-bar 7.4  */  139, 139, 139,
    /* lambda-bar 7.6  */  132, 132, 132,
    /* lambda-bar 7.8  */  125, 125, 125,
    /* lambda-bar 8    */  119, 119, 119,
    /* lambda-bar 8.5  */  105, 105, 105,
    /* lambda-bar 9    */   94,  94,  94,
    /* lambda-bar 9.5  */   84,  84,  84,
    /* lambda-bar 10   */   76,  76,  76,
    /* lambda-bar 10.5 */   69,  69,  69,
    /* lambda-bar 11   */   63,  63,  63,
    /* lambda-bar 11.5 */   57,  57,  57,
    /* lambda-bar 12   */   53,  53,  53,
    /* lambda-bar 12.5 */   49,  49,  49,
    /* lambda-bar 13   */   45,  45,  45,
    /* lambda-bar 14   */   39,  39,  39,
};

// clang-format on

// Table D.1's values in the grid's layout, by type: the values of type a down every row of
// lambda-bar, then b, then c.
inline constexpr std::array<std::int16_t, tableD1Rows.size()> tableD1Values = [] {
    constexpr std::size_t rows = tableD1LambdaBar.size();
    constexpr std::size_t types = sectionTypeNodes.size();
    static_assert(tableD1Rows.size() == rows * types);
    std::array<std::int16_t, tableD1Rows.size()> byType {};
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t type = 0; type < types; ++type)
            byType[type * rows + row] = tableD1Rows[row * types + type];
    }
    return byType;
}();

} // namespace vornel::data
