<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>Errors</name>
    <message>
        <source>ユーザー名が取得できません</source>
        <translation>The user name cannot be determined.</translation>
    </message>
    <message>
        <source>既に起動しているか確かめられないため、起動できません</source>
        <translation>Kolvex cannot start because it cannot check whether it is already running.</translation>
    </message>
    <message>
        <source>プロシージャの呼び出し、または引数が不正です。</source>
        <translation>Invalid procedure call or argument.</translation>
    </message>
    <message>
        <source>オーバーフローしました。</source>
        <translation>Overflow.</translation>
    </message>
    <message>
        <source>インデックスが有効範囲にありません。</source>
        <translation>Index out of range.</translation>
    </message>
    <message>
        <source>型が一致しません。</source>
        <translation>Type mismatch.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>デバイス I/O エラーです。</source>
        <translation>Device I/O error.</translation>
    </message>
    <message>
        <source>ファイルにこれ以上データがありません。</source>
        <translation>No more data in the file.</translation>
    </message>
    <message>
        <source>書き込みできません。</source>
        <translation>Cannot write.</translation>
    </message>
    <message>
        <source>パス名が無効です。</source>
        <translation>Invalid path name.</translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation>Path not found.</translation>
    </message>
    <message>
        <source>内部エラーです。</source>
        <translation>Internal error.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Kolvex ヘルプ</source>
        <translation>Kolvex Help</translation>
    </message>
    <message>
        <source>ヘルプ ファイルが見つかりません。</source>
        <translation>The help files cannot be found.</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>キーワード</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>キーワードを入力してください</source>
        <translation>Type a keyword</translation>
    </message>
    <message>
        <source>検索する語を入力してください</source>
        <translation>Type the words to search for</translation>
    </message>
    <message>
        <source>検索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>見つかりませんでした。</source>
        <translation>Nothing found.</translation>
    </message>
    <message numerus="yes">
        <source>%n ページ見つかりました。</source>
        <translation>
            <numerusform>%n page found.</numerusform>
            <numerusform>%n pages found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>ログファイル(*.log);;全てのファイル(*)</source>
        <translation>Log files (*.log);;All files (*)</translation>
    </message>
    <message>
        <source>ログファイル(*.log)</source>
        <translation>Log files (*.log)</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>履歴の自動保存機能がオンになっている場合、初期化することはできません。</source>
        <translation>The results cannot be reset while the history is saved automatically by date.</translation>
    </message>
    <message>
        <source>処理結果をリセットしますか？</source>
        <translation>Reset the results?</translation>
    </message>
    <message>
        <source>実行中の処理があるため、元に戻せません。</source>
        <translation>Cannot undo while an operation is running.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>閉じる(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>操作(&amp;S)</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>WF：重複ファイル削除(&amp;W)</source>
        <translation>&amp;WF: Delete Duplicate Files</translation>
    </message>
    <message>
        <source>FF：同一フォルダ⇔ファイル名削除(&amp;F)</source>
        <translation>&amp;FF: Delete Files Named Like a Folder</translation>
    </message>
    <message>
        <source>EM：空フォルダ削除(&amp;M)</source>
        <translation>E&amp;M: Delete Empty Folders</translation>
    </message>
    <message>
        <source>EX：登録外拡張子ファイル削除(&amp;X)</source>
        <translation>E&amp;X: Delete Files with Unlisted Extensions</translation>
    </message>
    <message>
        <source>BL：ブラックリストファイル削除(&amp;B)</source>
        <translation>&amp;BL: Delete Blacklisted Files</translation>
    </message>
    <message>
        <source>SZ：指定サイズ削除(&amp;S)</source>
        <translation>&amp;SZ: Delete Files by Size</translation>
    </message>
    <message>
        <source>TR：ファイル転送(&amp;T)</source>
        <translation>&amp;TR: Transfer Files</translation>
    </message>
    <message>
        <source>PK：一括削除(&amp;P)</source>
        <translation>&amp;PK: Bulk Delete</translation>
    </message>
    <message>
        <source>実行中の処理を終了(&amp;E)</source>
        <translation>St&amp;op Running Operation</translation>
    </message>
    <message>
        <source>処理待ちリストをクリア(&amp;C)</source>
        <translation>&amp;Clear Queue</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>EX1：登録外拡張子設定(&amp;X)...</source>
        <translation>EX1: Edit E&amp;xtension List...</translation>
    </message>
    <message>
        <source>BL1：ブラックリスト設定(&amp;B)...</source>
        <translation>BL1: Edit &amp;Blacklist...</translation>
    </message>
    <message>
        <source>削除した項目のみ履歴に出力(&amp;D)</source>
        <translation>Log &amp;Deleted Items Only</translation>
    </message>
    <message>
        <source>日付ごとに履歴を自動保存(&amp;A)</source>
        <translation>Save History &amp;Automatically by Date</translation>
    </message>
    <message>
        <source>削除・転送したファイル名を確認する(&amp;C)</source>
        <translation>&amp;List Each Deleted or Transferred File</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ﾄﾋﾟｯｸの検索(&amp;S)...</source>
        <translation>&amp;Search Topics...</translation>
    </message>
    <message>
        <source>最新バージョンを確認する(&amp;N)</source>
        <translation>Check for &amp;Updates</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Kolvex...</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>重複ファイル削除</source>
        <translation>Delete duplicate files</translation>
    </message>
    <message>
        <source>同一フォルダ⇔ファイル名削除</source>
        <translation>Delete files named like a folder</translation>
    </message>
    <message>
        <source>空フォルダ削除</source>
        <translation>Delete empty folders</translation>
    </message>
    <message>
        <source>登録外拡張子削除</source>
        <translation>Delete files with unlisted extensions</translation>
    </message>
    <message>
        <source>ブラックリスト削除</source>
        <translation>Delete blacklisted files</translation>
    </message>
    <message>
        <source>指定サイズファイル削除</source>
        <translation>Delete files by size</translation>
    </message>
    <message>
        <source>ファイル転送</source>
        <translation>Transfer files</translation>
    </message>
    <message>
        <source>一括削除</source>
        <translation>Bulk delete</translation>
    </message>
    <message>
        <source>登録外拡張子設定</source>
        <translation>Edit extension list</translation>
    </message>
    <message>
        <source>ブラックリスト設定</source>
        <translation>Edit blacklist</translation>
    </message>
    <message>
        <source>最新版を確認</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Kolvex</translation>
    </message>
    <message>
        <source>本バージョンはver%1.%2です
最新バージョンを確認しますか？</source>
        <translation>This is version %1.%2.
Check for a newer version?</translation>
    </message>
    <message>
        <source>完全に削除した項目は元に戻せません。</source>
        <translation>Items that were deleted permanently cannot be restored.</translation>
    </message>
    <message>
        <source>元に戻せる項目がありません。</source>
        <translation>There is nothing to undo.</translation>
    </message>
    <message>
        <source>© 2026 Kolvex プロジェクト&#x3000;フリーソフトウェア</source>
        <translation>© 2026 The Kolvex project. Free software</translation>
    </message>
    <message>
        <source>保存場所：%1</source>
        <translation>Data folder: %1</translation>
    </message>
    <message>
        <source>%1 を開くプログラムが見つかりません。
Kolvex の簡易エディタで開きますか？</source>
        <translation>No program was found to open %1.
Open it in the Kolvex editor?</translation>
    </message>
    <message>
        <source>%1 を読めませんでした。</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message>
        <source>1行に1つずつ書いてください。</source>
        <translation>Write one entry per line.</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 の文字コードでは書けない文字があります。</source>
        <translation>Some characters cannot be written in the encoding of %1.</translation>
    </message>
    <message>
        <source>%1 を保存できませんでした。</source>
        <translation>%1 could not be saved.</translation>
    </message>
    <message>
        <source>変更が保存されていません。
閉じますか？</source>
        <translation>Your changes have not been saved.
Close anyway?</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
</context>
<context>
    <name>Operations</name>
    <message>
        <source>重複ファイル削除</source>
        <translation>Delete duplicate files</translation>
    </message>
    <message>
        <source>同一フォルダ⇔ファイル名削除</source>
        <translation>Delete files named like a folder</translation>
    </message>
    <message>
        <source>空フォルダ削除</source>
        <translation>Delete empty folders</translation>
    </message>
    <message>
        <source>登録外拡張子ファイル削除</source>
        <translation>Delete files with unlisted extensions</translation>
    </message>
    <message>
        <source>ブラックリストファイル削除</source>
        <translation>Delete blacklisted files</translation>
    </message>
    <message>
        <source>指定サイズファイル削除</source>
        <translation>Delete files by size</translation>
    </message>
    <message>
        <source>ファイル転送</source>
        <translation>Transfer files</translation>
    </message>
    <message>
        <source>一括削除</source>
        <translation>Bulk delete</translation>
    </message>
    <message>
        <source>共通フォルダ</source>
        <translation>Common folder</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>以上</source>
        <translation>or larger</translation>
    </message>
    <message>
        <source>同一</source>
        <translation>exactly</translation>
    </message>
    <message>
        <source>以下</source>
        <translation>or smaller</translation>
    </message>
    <message>
        <source>ファイル管理</source>
        <translation>File management</translation>
    </message>
    <message>
        <source>実行パスと時間</source>
        <translation>Folders and Times</translation>
    </message>
    <message>
        <source>全般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>重複ファイル削除</source>
        <translation>Delete duplicate files</translation>
    </message>
    <message>
        <source>サイズが一致していて中身が同じファイルが複数見つかった場合、
更新日時の一番古いファイルを一つ残し、すべてを削除します。
削除対象として、ファイルのプロパティで「サイズ」と「ディスク上のサイズ」の二つが表示されますが、
「サイズ」の要領が一致しているものが対象になります。</source>
        <translation>When several files of the same size have the same content, the one modified longest ago is kept and all the others are deleted.
A file&apos;s properties show both its size and its size on disk: files are compared by their size.</translation>
    </message>
    <message>
        <source>同一フォルダ⇔ファイル名削除</source>
        <translation>Delete files named like a folder</translation>
    </message>
    <message>
        <source>ファイルとフォルダの名前が一致しているもの、（解凍前の圧縮ファイルや解凍後のフォルダ等）
が存在した場合、ファイルの方を削除します。</source>
        <translation>When a file and a folder have the same name (such as an archive and the folder it was extracted to), the file is deleted.</translation>
    </message>
    <message>
        <source>空フォルダ削除</source>
        <translation>Delete empty folders</translation>
    </message>
    <message>
        <source>フォルダ内にファイルもフォルダも存在しない空フォルダを削除します。</source>
        <translation>Deletes empty folders: folders that hold neither files nor folders.</translation>
    </message>
    <message>
        <source>登録外拡張子ファイル削除</source>
        <translation>Delete files with unlisted extensions</translation>
    </message>
    <message>
        <source>登録外拡張子設定で登録した拡張子以外のファイルをすべて削除します。
この操作を実行すると拡張子を持たないファイルは必ず削除されます。</source>
        <translation>Deletes every file whose extension is not in the extension list.
Files without an extension are always deleted by this operation.</translation>
    </message>
    <message>
        <source>ブラックリストファイル削除</source>
        <translation>Delete blacklisted files</translation>
    </message>
    <message>
        <source>ブラックリスト設定で登録したキーワードを含むファイルをすべて削除します。
この機能を使うときは特に注意してください。
削除したくないファイルでも、登録したキーワードを含んでいれば削除の対象とみなされます。</source>
        <translation>Deletes every file whose name contains a keyword of the blacklist.
Take particular care when you use this operation.
A file that contains a listed keyword is deleted, even one you want to keep.</translation>
    </message>
    <message>
        <source>共通フォルダ</source>
        <translation>Common folder</translation>
    </message>
    <message>
        <source>重複ファイル削除、同一フォルダ⇔ファイル名削除、空フォルダ削除、
登録外拡張子ファイル削除、ブラックリストファイル削除の五つの機能をすべて実行させたい場合、
ここに登録することによって五つの機能を一括登録できます。
初期起動時間や実行間隔はすべて共通で登録されます。</source>
        <translation>To run all five of Delete duplicate files, Delete files named like a folder, Delete empty folders, Delete files with unlisted extensions and Delete blacklisted files on a folder, register it here: one registration stands for all five.
The start minute and the interval are the same for all five.</translation>
    </message>
    <message>
        <source>指定サイズ削除</source>
        <translation>Delete files by size</translation>
    </message>
    <message>
        <source>指定したフォルダ内にあるファイルをサイズ単位で削除することができます。
サイズはByte、KByte、MByte、GByte単位で指定でき、
削除の範囲を指定したサイズと同一、以上、以下の中から指定できます。</source>
        <translation>Deletes the files of a folder by their size.
The size is given in Byte, KByte, MByte or GByte, and the files deleted are those of exactly that size, or larger, or smaller.</translation>
    </message>
    <message>
        <source>ファイル転送</source>
        <translation>Transfer files</translation>
    </message>
    <message>
        <source>あるフォルダからあるフォルダへファイルを移動できます。
転送キーワード、転送拡張子を細かく指定でき、&quot;,&quot;で区切ることでOr条件、
キーワードを&quot;-&quot;でつなぐことでAnd条件、キーワードの先頭に&quot;!&quot;を付けることでNot条件となります。
And条件は3つ以上の単語は&quot;-&quot;でつないでも実行できません。
拡張子にはAnd条件は指定できません。</source>
        <translation>Moves files from one folder to another.
Transfer keywords and extensions can be given in detail: separated by &quot;,&quot; they form an Or condition, keywords joined by &quot;-&quot; an And condition, and a keyword that starts with &quot;!&quot; a Not condition.
An And condition cannot join three or more words with &quot;-&quot;.
Extensions cannot form an And condition.</translation>
    </message>
    <message>
        <source>一括削除</source>
        <translation>Bulk delete</translation>
    </message>
    <message>
        <source>指定したフォルダ内にある、読み取り専用も含め
現在使用していないファイルを一括で削除します。
削除日付指定で入力した日数以前のファイルのみ削除することもできます。（ver1.1以降）</source>
        <translation>Deletes at once every file of a folder that is not in use, read-only files included.
With an age in days, only files at least that many days old are deleted (version 1.1 and later).</translation>
    </message>
    <message>
        <source>さまざまな方法で不必要なファイルを削除することができます。</source>
        <translation>Deletes files you no longer need, in several ways.</translation>
    </message>
    <message>
        <source>ゴミ箱に移動しない登録は、次の実行からファイルを完全に削除します。試行で確かめずに反映しますか?
（［いいえ］を選ぶと、反映せずに試行します。）</source>
        <translation>Registrations without Move to trash delete files permanently from their next run on. Apply them without a preview first?
(Choose No to preview them instead of applying.)</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>入れる</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>入れない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>実行フォルダ</source>
        <translation>Target folder</translation>
    </message>
    <message>
        <source>転送キーワード</source>
        <translation>Transfer keywords</translation>
    </message>
    <message>
        <source>拡張子</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>転送元フォルダ</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>転送先フォルダ</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>処理</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>初期起動時間</source>
        <translation>Start minute</translation>
    </message>
    <message>
        <source>実行間隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>サブフォルダ</source>
        <translation>Subfolders</translation>
    </message>
    <message>
        <source>ゴミ箱</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>削除日付</source>
        <translation>Age in days</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>サブフォルダの処理階層数(&amp;F)</source>
        <translation>Sub&amp;folder levels</translation>
    </message>
    <message>
        <source>（0:全階層）</source>
        <translation>(0: all levels)</translation>
    </message>
    <message>
        <source>閉じるボタンでシステムトレイへ(&amp;X)</source>
        <translation>&amp;Close to system tray</translation>
    </message>
    <message>
        <source>タイマーOFF(&amp;T)</source>
        <translation>&amp;Timer off</translation>
    </message>
    <message>
        <source>スタートアップへ登録(&amp;U)</source>
        <translation>&amp;Start at login</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>（次回の起動から）</source>
        <translation>(from the next start)</translation>
    </message>
    <message>
        <source>カテゴリ</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>追加(&amp;R)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>更新(&amp;U)</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>反映(&amp;A)</source>
        <translation>Appl&amp;y</translation>
    </message>
    <message>
        <source>試行(&amp;I)</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>フォルダを選択してください</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>設定が反映されていません。
終了しますか？</source>
        <translation>Your changes have not been applied.
Close anyway?</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n件 (%2)</source>
        <translation>
            <numerusform>%1: %n item (%2)</numerusform>
            <numerusform>%1: %n items (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>これらのフォルダから %n件 (%1) が完全に削除されます。反映しますか?</source>
        <translation>
            <numerusform>%n item (%1) will be deleted permanently from these folders. Apply?</numerusform>
            <numerusform>%n items (%1) will be deleted permanently from these folders. Apply?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>このフォルダから %n件 (%1) が完全に削除されます。反映しますか?</source>
        <translation>
            <numerusform>%n item (%1) will be deleted permanently from this folder. Apply?</numerusform>
            <numerusform>%n items (%1) will be deleted permanently from this folder. Apply?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 は保護されたフォルダのため、転送元には指定できません。
ルート、システムのフォルダ、ホームフォルダ、Kolvexのユーザーフォルダは指定できません。</source>
        <translation>%1 is a protected folder and cannot be a source folder.
The root, system folders, your home folder and the Kolvex user folder cannot be chosen.</translation>
    </message>
    <message>
        <source>%1 は保護されたフォルダのため、削除を行う処理には指定できません。
ルート、システムのフォルダ、ホームフォルダ、Kolvexのユーザーフォルダは指定できません。その下のフォルダを指定して下さい。</source>
        <translation>%1 is a protected folder and cannot be given to an operation that deletes.
The root, system folders, your home folder and the Kolvex user folder cannot be chosen. Choose a folder inside it.</translation>
    </message>
    <message>
        <source>転送キーワード(&amp;K)</source>
        <translation>Transfer &amp;keywords</translation>
    </message>
    <message>
        <source>拡張子(&amp;E)</source>
        <translation>&amp;Extensions</translation>
    </message>
    <message>
        <source>転送元フォルダ(&amp;O)</source>
        <translation>S&amp;ource folder</translation>
    </message>
    <message>
        <source>実行フォルダ(&amp;S)</source>
        <translation>Ta&amp;rget folder</translation>
    </message>
    <message>
        <source>右記に指定したサイズのファイルを削除(&amp;F)</source>
        <translation>Delete files of si&amp;ze</translation>
    </message>
    <message>
        <source>処理(&amp;P)</source>
        <translation>Ac&amp;tive</translation>
    </message>
    <message>
        <source>初期起動(&amp;T)</source>
        <translation>&amp;Start minute</translation>
    </message>
    <message>
        <source>分、実行間隔(&amp;M)</source>
        <translation>&amp;Interval</translation>
    </message>
    <message>
        <source>分おき</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>削除日付(&amp;V)</source>
        <translation>A&amp;ge in days</translation>
    </message>
    <message>
        <source>（入力した日数以前のファイル削除&#x3000;0：日付指定無し）</source>
        <translation>(deletes files at least this many days old; 0: any age)</translation>
    </message>
    <message>
        <source>サブフォルダもチェック(&amp;C)</source>
        <translation>Include su&amp;bfolders</translation>
    </message>
    <message>
        <source>ゴミ箱に移動(&amp;L)</source>
        <translation>&amp;Move to trash</translation>
    </message>
    <message>
        <source>転送先フォルダ(&amp;S)</source>
        <translation>Desti&amp;nation folder</translation>
    </message>
    <message>
        <source>転送元フォルダを指定して下さい。</source>
        <translation>Enter a source folder.</translation>
    </message>
    <message>
        <source>対象サイズを指定して下さい。</source>
        <translation>Enter the size of the files to delete.</translation>
    </message>
    <message>
        <source>フォルダを指定して下さい。</source>
        <translation>Enter a folder.</translation>
    </message>
    <message>
        <source>処理を指定して下さい。</source>
        <translation>Choose whether the registration is active.</translation>
    </message>
    <message>
        <source>初期起動時間を指定して下さい。</source>
        <translation>Enter a start minute.</translation>
    </message>
    <message>
        <source>初期起動時間には数字を入力して下さい。</source>
        <translation>The start minute must be a number.</translation>
    </message>
    <message>
        <source>初期起動時間は00～59の間で指定してください。</source>
        <translation>The start minute must be between 00 and 59.</translation>
    </message>
    <message>
        <source>実行間隔を指定して下さい。</source>
        <translation>Enter an interval.</translation>
    </message>
    <message>
        <source>実行間隔には数字を入力して下さい。</source>
        <translation>The interval must be a number.</translation>
    </message>
    <message>
        <source>削除日付には数字を入力して下さい。</source>
        <translation>The age in days must be a number.</translation>
    </message>
    <message>
        <source>サブフォルダ階層は数字で入力してください。</source>
        <translation>The subfolder levels must be a number.</translation>
    </message>
    <message>
        <source>サブフォルダ階層は0～128までで入力してください。</source>
        <translation>The subfolder levels must be between 0 and 128.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ゴミ箱へ</source>
        <translation>To trash</translation>
    </message>
    <message>
        <source>転送</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>%1 と同じ内容</source>
        <translation>Same content as %1</translation>
    </message>
    <message>
        <source>同じ名前のフォルダ %1</source>
        <translation>Folder of the same name: %1</translation>
    </message>
    <message>
        <source>空のフォルダ</source>
        <translation>Empty folder</translation>
    </message>
    <message>
        <source>登録外の拡張子 %1</source>
        <translation>Unlisted extension %1</translation>
    </message>
    <message>
        <source>キーワード %1</source>
        <translation>Keyword %1</translation>
    </message>
    <message>
        <source>%1 バイト（%2%3%4）</source>
        <extracomment>%1 the file&apos;s size in bytes; %2 size, %3 unit, %4 comparison, as registered</extracomment>
        <translation>%1 bytes (%2 %3 %4)</translation>
    </message>
    <message>
        <source>%1日前の更新</source>
        <translation>Modified %1 days ago</translation>
    </message>
    <message numerus="yes">
        <source>%n日前の更新</source>
        <translation>
            <numerusform>Modified %n day ago</numerusform>
            <numerusform>Modified %n days ago</numerusform>
        </translation>
    </message>
    <message>
        <source>キーワード %1、拡張子 %2</source>
        <translation>Keyword %1, extension %2</translation>
    </message>
    <message>
        <source>前回の実行で残っていた項目</source>
        <translation>Left behind by an earlier run</translation>
    </message>
    <message>
        <source>処理名</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>パス</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>理由</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>転送先</source>
        <translation>Destination</translation>
    </message>
    <message numerus="yes">
        <source>合計 %n件（%1）</source>
        <translation>
            <numerusform>Total: %n item (%1)</numerusform>
            <numerusform>Total: %n items (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>試行</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>中止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>一覧は試行した時点のものです。実際の実行では、その時点のファイルが対象になります。</source>
        <translation>The list shows the files as they were at the preview. A real run acts on the files as they are then.</translation>
    </message>
    <message>
        <source>試行中…</source>
        <translation>Previewing…</translation>
    </message>
    <message>
        <source>フォルダ %1 / %2</source>
        <translation>Folder %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>試行中… %n件（%1）</source>
        <translation>
            <numerusform>Previewing… %n item (%1)</numerusform>
            <numerusform>Previewing… %n items (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>試行を中止しました。（%1）</source>
        <translation>Preview stopped. (%1)</translation>
    </message>
    <message>
        <source>試行が終わりました。（%1）</source>
        <translation>Preview finished. (%1)</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <source>処理待ち</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>実行中</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>処理名</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>パス</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>%1%2%3</source>
        <extracomment>%1 size, %2 unit, %3 comparison, as registered</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>キーワード：%1</source>
        <translation>Keywords: %1</translation>
    </message>
    <message>
        <source>削除日付：%1</source>
        <translation>Age in days: %1</translation>
    </message>
    <message>
        <source>フォルダ：%1</source>
        <translation>Folder: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>処理名</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>パス</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>ブラックリストファイルがありません。</source>
        <translation>The blacklist file is missing.</translation>
    </message>
    <message>
        <source>拡張子リストファイルがありません。</source>
        <translation>The extension list file is missing.</translation>
    </message>
    <message>
        <source>%1は転送先に移動できないため、元の場所に戻しました。</source>
        <translation>%1 could not be moved to the destination and was put back where it was.</translation>
    </message>
    <message>
        <source>%1は転送先に移動できないため、一時フォルダに残しました。</source>
        <translation>%1 could not be moved to the destination and was left in the staging folder.</translation>
    </message>
    <message>
        <source>%1を削除しました。</source>
        <translation>Deleted %1.</translation>
    </message>
    <message>
        <source>%1を転送しました。</source>
        <translation>Transferred %1.</translation>
    </message>
    <message>
        <source>%1は判定の後に変更されたため、残しました。</source>
        <translation>Kept %1 because it changed after it was checked.</translation>
    </message>
    <message>
        <source>ファイルがありません。</source>
        <translation>No files.</translation>
    </message>
    <message>
        <source>フォルダがありません。</source>
        <translation>No folders.</translation>
    </message>
    <message numerus="yes">
        <source>%n件のファイルを削除しました。</source>
        <translation>
            <numerusform>Deleted %n file.</numerusform>
            <numerusform>Deleted %n files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n件のフォルダを削除しました。</source>
        <translation>
            <numerusform>Deleted %n folder.</numerusform>
            <numerusform>Deleted %n folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n件のファイルを転送しました。</source>
        <translation>
            <numerusform>Transferred %n file.</numerusform>
            <numerusform>Transferred %n files.</numerusform>
        </translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>%1を元に戻しました。</source>
        <translation>Restored %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n件の項目を元に戻しました。</source>
        <translation>
            <numerusform>%n item restored.</numerusform>
            <numerusform>%n items restored.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1は元の場所に同じ名前の項目があるため、戻しませんでした。</source>
        <translation>%1 was not restored: an item of the same name is in its place.</translation>
    </message>
    <message>
        <source>%1は実行の後に変更されたため、戻しませんでした。</source>
        <translation>%1 has changed since the run and was not restored.</translation>
    </message>
    <message>
        <source>%1はゴミ箱にないため、戻せませんでした。</source>
        <translation>%1 is no longer in the trash and could not be restored.</translation>
    </message>
    <message>
        <source>%1は移動先にないため、戻せませんでした。</source>
        <translation>%1 is no longer where it was moved to and could not be restored.</translation>
    </message>
    <message>
        <source>%1は元のフォルダがないため、戻せませんでした。</source>
        <translation>%1 could not be restored: its original folder no longer exists.</translation>
    </message>
    <message>
        <source>%1を元に戻せませんでした。</source>
        <translation>%1 could not be restored.</translation>
    </message>
    <message>
        <source>%1は完全に削除したため、元に戻せません。</source>
        <translation>%1 was deleted permanently and cannot be restored.</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>%1処理を実行中です。</source>
        <translation>Running: %1</translation>
    </message>
    <message>
        <source>処理実行待ちです。</source>
        <translation>Waiting for operations.</translation>
    </message>
    <message>
        <source>空き容量：%1</source>
        <translation>Free space: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1/%nフォルダ完了</source>
        <translation>
            <numerusform>%1 of %n folder done</numerusform>
            <numerusform>%1 of %n folders done</numerusform>
        </translation>
    </message>
    <message>
        <source>%1処理を実行中です。（%2）</source>
        <translation>Running: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1処理を実行中です。（%2&#x3000;%n件&#x3000;%3）</source>
        <extracomment>%1 operation, %2 folder, %n items done, %3 time since the start</extracomment>
        <translation>
            <numerusform>Running: %1 (%2, %n item, %3)</numerusform>
            <numerusform>Running: %1 (%2, %n items, %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1処理を実行中です。（%2&#x3000;%3&#x3000;%n件&#x3000;%4）</source>
        <extracomment>%1 operation, %2 the registration&apos;s progress, %3 folder, %n items done, %4 time since the start</extracomment>
        <translation>
            <numerusform>Running: %1 (%2, %3, %n item, %4)</numerusform>
            <numerusform>Running: %1 (%2, %3, %n items, %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n バイト</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message numerus="yes">
        <source>ほか%n件の処理</source>
        <translation>
            <numerusform>and %n more run</numerusform>
            <numerusform>and %n more runs</numerusform>
        </translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Kolvex...</translation>
    </message>
    <message>
        <source>閉じる(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
</TS>
