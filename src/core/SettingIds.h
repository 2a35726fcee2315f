#pragma once

// Ids of the settings store. The id alone tells a setting's kind: five consecutive ranges hold
// flags, colours, font descriptions, integers and texts. Ids without a name are reserved: no part
// reads them, though the store gives some of them start values.

namespace vt
{

// The five typed id ranges (inclusive).
inline constexpr int kFirstFlagId = 4000;
inline constexpr int kLastFlagId = 4023;
inline constexpr int kFirstColourId = 4024;
inline constexpr int kLastColourId = 4078;
inline constexpr int kFirstFontId = 4079;
inline constexpr int kLastFontId = 4094;
inline constexpr int kFirstIntId = 4095;
inline constexpr int kLastIntId = 4184;
inline constexpr int kFirstTextId = 4185;
inline constexpr int kLastTextId = 4293;

// Flags.
inline constexpr int cfgExitPrompt = 4006;
inline constexpr int cfgInvertBMDiag = 4007;
inline constexpr int cfgExpandLock = 4008;
inline constexpr int cfgReloadLastProject = 4009;
inline constexpr int cfgShowAltEuronormDesc = 4010;
inline constexpr int cfgFullPathCaption = 4011;
inline constexpr int cfgShowNewPrjDlg = 4012;
inline constexpr int cfgShowPrjMgrButtons = 4013;
inline constexpr int cfgShowS235 = 4014;
inline constexpr int cfgShowStartupDlg = 4015;
inline constexpr int cfgToolbarCaptions = 4016;
inline constexpr int cfgShowUpdateOption = 4017;
inline constexpr int cfgMainMaximized = 4018;
inline constexpr int cfgSummaryNotes = 4019;
inline constexpr int cfgTabsUseTheme = 4020;
inline constexpr int cfgAdvanceNames = 4022;
inline constexpr int cfgWebSiteAccess = 4023;

// Colours ($00BBGGRR). Report-window ground colours numbers 21 to 39.
inline constexpr int cfgColourBeamLoads = 4036;
inline constexpr int cfgColourSteelBeams = 4037;
inline constexpr int cfgColourSteelAnalysis = 4038;
inline constexpr int cfgViewerColour24 = 4039;
inline constexpr int cfgViewerColour25 = 4040;
inline constexpr int cfgColourBeamSplices = 4041;
inline constexpr int cfgColourWebOpenings = 4042;
inline constexpr int cfgColourSteelColumns = 4043;
inline constexpr int cfgViewerColour29 = 4044;
inline constexpr int cfgColourConnections = 4045;
inline constexpr int cfgColourTextPages = 4046;
inline constexpr int cfgColourOther = 4047;
inline constexpr int cfgViewerColour33 = 4048;
inline constexpr int cfgViewerColour34 = 4049;
inline constexpr int cfgViewerColour35 = 4050;
inline constexpr int cfgViewerColour36 = 4051;
inline constexpr int cfgHintColour = 4052;
inline constexpr int cfgHintColourTo = 4053;
inline constexpr int cfgViewerColour39 = 4054;
// Connection, splice and web-opening drawing colours 1 to 14.
inline constexpr int cfgConnColSupportSection = 4055;
inline constexpr int cfgConnColSupportEdge = 4056;
inline constexpr int cfgConnColSupportFace = 4057;
inline constexpr int cfgConnColBeamSection = 4058;
inline constexpr int cfgConnColBeamFlangeEdge = 4059;
inline constexpr int cfgConnColBeamFace = 4060;
inline constexpr int cfgConnColConnectorEdge = 4061;
inline constexpr int cfgConnColConnectorFace = 4062;
inline constexpr int cfgConnColWeld = 4063;
inline constexpr int cfgConnColBoltSection = 4064;
inline constexpr int cfgConnColBoltEnd = 4065;
inline constexpr int cfgConnColNutFace = 4066;
inline constexpr int cfgConnColNutFacet1 = 4067;
inline constexpr int cfgConnColNutFacet2 = 4068;
inline constexpr int cfgFlashColour = 4069;
inline constexpr int cfgFlashColourTo = 4070;
// Tab colour t (0..7) is cfgTabColourBase + t.
inline constexpr int cfgTabColourBase = 4071;

// Font descriptions ("name,size,styles,colour").
inline constexpr int cfgConnDwgFont = 4084;
inline constexpr int cfgDialogFont = 4085;
inline constexpr int cfgEditorFont = 4086;
inline constexpr int cfgEmphasisFont = 4087;
inline constexpr int cfgNormalFont = 4088;
inline constexpr int cfgNoteFont = 4089;
inline constexpr int cfgPrjMgrFont = 4090;
inline constexpr int cfgECRefFont = 4091;
inline constexpr int cfgSectionFont = 4092;
inline constexpr int cfgSubheadFont = 4093;
inline constexpr int cfgToolbarFont = 4094;

// Integers.
inline constexpr int cfgAutoSaveMinutes = 4095;
inline constexpr int cfgBMSFDiagHeight = 4096;
inline constexpr int cfgBMSFDiagLeft = 4097;
inline constexpr int cfgBMSFDiagTop = 4098;
inline constexpr int cfgBMSFDiagWidth = 4099;
inline constexpr int cfgBeamEditHeight = 4100;
inline constexpr int cfgBeamEditLeft = 4101;
inline constexpr int cfgBeamEditTop = 4102;
inline constexpr int cfgBeamEditSplit = 4103;
inline constexpr int cfgColourPicker = 4114;
inline constexpr int cfgConnDwgBorder = 4115;
inline constexpr int cfgConnEditHeight = 4116;
inline constexpr int cfgConnEditLeft = 4117;
inline constexpr int cfgConnEditTop = 4118;
inline constexpr int cfgEPSpliceEditHeight = 4119;
inline constexpr int cfgEditorHeight = 4120;
inline constexpr int cfgEditorLeft = 4121;
inline constexpr int cfgEditorTop = 4122;
inline constexpr int cfgEditorWidth = 4123;
inline constexpr int cfgFPSpliceEditHeight = 4124;
inline constexpr int cfgHistoryCount = 4131;
inline constexpr int cfgLibraryHeight = 4132;
inline constexpr int cfgLibraryLeft = 4133;
inline constexpr int cfgLibraryTop = 4134;
inline constexpr int cfgLoadDiagHeight = 4135;
inline constexpr int cfgLoadDiagLeft = 4136;
inline constexpr int cfgLoadDiagTop = 4137;
inline constexpr int cfgLoadDiagWidth = 4138;
inline constexpr int cfgMainHeight = 4139;
inline constexpr int cfgMainLeft = 4140;
inline constexpr int cfgMainTop = 4141;
inline constexpr int cfgMainWidth = 4142;
inline constexpr int cfgPDFBlankLinePC = 4143;
inline constexpr int cfgPDFLineSpacePC = 4144;
inline constexpr int cfgPostEditHeight = 4145;
inline constexpr int cfgPostEditLeft = 4146;
inline constexpr int cfgPostEditTop = 4147;
inline constexpr int cfgPrjMgrDockWidth = 4150;
inline constexpr int cfgPrjInfLeft = 4151;
inline constexpr int cfgPrjInfTop = 4152;
inline constexpr int cfgPrinterBlankLinePC = 4153;
inline constexpr int cfgPrinterLineSpacePC = 4154;
inline constexpr int cfgBlankLinePC = 4155;
inline constexpr int cfgLineSpacePC = 4157;
inline constexpr int cfgScriptEditorHeight = 4158;
inline constexpr int cfgScriptEditorLeft = 4159;
inline constexpr int cfgScriptEditorOutputHeight = 4160;
inline constexpr int cfgScriptEditorLeftPanelWidth = 4161;
inline constexpr int cfgScriptEditorTop = 4162;
inline constexpr int cfgScriptEditorWidth = 4163;
inline constexpr int cfgScriptPageEditorHeight = 4164;
inline constexpr int cfgScriptPageEditorLeft = 4165;
inline constexpr int cfgScriptPageEditorLeftPanelWidth = 4166;
inline constexpr int cfgScriptPageEditorOutputHeight = 4167;
inline constexpr int cfgScriptPageEditorRightPanelWidth = 4168;
inline constexpr int cfgScriptPageEditorTop = 4169;
inline constexpr int cfgScriptPageEditorWidth = 4170;
inline constexpr int cfgSpliceEditLeft = 4171;
inline constexpr int cfgSpliceEditTop = 4172;
inline constexpr int cfgStanchionEditHeight = 4173;
inline constexpr int cfgStanchionEditLeft = 4174;
inline constexpr int cfgStanchionEditTop = 4175;
inline constexpr int cfgStlChkHeight = 4176;
inline constexpr int cfgStlChkLeft = 4177;
inline constexpr int cfgStlChkTop = 4178;
inline constexpr int cfgStlDataViewerHeight = 4179;
inline constexpr int cfgStlDataViewerLeft = 4180;
inline constexpr int cfgStlDataViewerTop = 4181;
inline constexpr int cfgStlDataViewerWidth = 4182;
inline constexpr int cfgTileCount = 4183;
inline constexpr int cfgUserStatus = 4184;

// Texts. Copy allocation n (1..8) is cfgCopyAllocBase + n; standard load description i (0..39)
// is cfgLoadDescBase + i.
inline constexpr int cfgCopyAllocBase = 4186;
inline constexpr int cfgDefMasonry = 4227;
inline constexpr int cfgLoadDescBase = 4228;
inline constexpr int cfgMultSectDesc = 4268;
inline constexpr int cfgPDFDir = 4269;
inline constexpr int cfgPrjDir = 4271;
inline constexpr int cfgPrjExtensions = 4272;
inline constexpr int cfgProjectField1 = 4273;
inline constexpr int cfgProjectField2 = 4274;
inline constexpr int cfgProjectField3 = 4275;
inline constexpr int cfgProjectField4 = 4276;
inline constexpr int cfgSetupLog = 4279;
inline constexpr int cfgTimDepths = 4282;
inline constexpr int cfgTimWidths = 4283;
inline constexpr int cfgTimPostDepths = 4284;
inline constexpr int cfgTimPostWidths = 4285;
inline constexpr int cfgSteelDataFile = 4286;
inline constexpr int cfgSteelSecTypes = 4287;
inline constexpr int cfgTextDir = 4288;
inline constexpr int cfgTimberDataFile = 4290;
inline constexpr int cfgWebSiteCaption = 4292;
inline constexpr int cfgWebSite = 4293;

// Series of like settings. Each checks its index and throws SettingRangeError outside it;
// nothing else in the program computes these ids.
int ViewerColourId(int colourNo); // report-window colour number 21..39
int DrawingColourId(int k);       // drawing colour 1..14
int TabColourId(int t);           // tab colour 0..7
int CopyAllocId(int n);           // copy allocation 1..8
int LoadDescId(int i);            // standard load description 0..39

} // namespace vt
